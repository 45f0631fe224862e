// SPDX-License-Identifier: GPL-3.0-or-later
#include "log.h"
#include "testmain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

class TestLog final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void lineHasTimeLevelDeviceChannelAndText();
    void linesBelowTheLevelAreLeftOut();
    void passwordsOfAddressesAreHidden_data();
    void passwordsOfAddressesAreHidden();
    void controlCharactersAreShownAsMarks();
    void linesOfThreadsAreNeverMixed();
};

namespace {

// What `work` writes to standard error.
QByteArray captured(const std::function<void()>& work)
{
    QTemporaryFile file;
    file.open();
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    work();
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

QByteArray lineOf(std::string_view text)
{
    return captured([text] { logEvent(LogLevel::Info, "", -1, text); });
}

} // namespace

void TestLog::cleanup()
{
    setLogLevel(LogLevel::Info);
}

void TestLog::lineHasTimeLevelDeviceChannelAndText()
{
    const QString time = R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )";
    const QByteArray device = captured([] { logEvent(LogLevel::Warning, "UID", 7, "hello"); });
    QVERIFY(QRegularExpression(time + "warning UID 7 hello\n$").match(device).hasMatch());
    QVERIFY(QRegularExpression(time + "info - - hello\n$").match(lineOf("hello")).hasMatch());
}

void TestLog::linesBelowTheLevelAreLeftOut()
{
    QVERIFY(captured([] { logEvent(LogLevel::Debug, "", -1, "hello"); }).isEmpty());
    setLogLevel(LogLevel::Error);
    QVERIFY(captured([] { logEvent(LogLevel::Warning, "", -1, "hello"); }).isEmpty());
    QVERIFY(!captured([] { logEvent(LogLevel::Error, "", -1, "hello"); }).isEmpty());
}

void TestLog::passwordsOfAddressesAreHidden_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    const auto row = [](const char* text, const char* shown) {
        QTest::newRow(text) << QByteArray(text) << QByteArray(shown);
    };
    row("open rtsp://user:word@host/a now", "open rtsp://user:***@host/a now");
    row("rtsp://user:wo/r@d@host:554/a", "rtsp://user:***@host:554/a");
    row("a rtsp://u:one@h b rtsp://v:two@h", "a rtsp://u:***@h b rtsp://v:***@h");
    row("\"rtsp://u:one@h\": mail me@home", "\"rtsp://u:***@h\": mail me@home");
    row("rtsp://host/user=a&password=word&channel=1", "rtsp://host/user=a&password=***&channel=1");
    row("rtsp://host/?pwd=word", "rtsp://host/?pwd=***");
    row("rtsp://user@host/a", "rtsp://user@host/a");
    row("rtsp://host:554/a", "rtsp://host:554/a");
    row("time 12:30 by me@home", "time 12:30 by me@home");
}

void TestLog::passwordsOfAddressesAreHidden()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    const QByteArray line = lineOf(text.toStdString());
    QVERIFY2(line.endsWith(" - - " + shown + '\n'), line.constData());
}

void TestLog::controlCharactersAreShownAsMarks()
{
    QVERIFY(lineOf("a\nb\x1b[1mc\x7f").endsWith(" a?b?[1mc?\n"));
}

void TestLog::linesOfThreadsAreNeverMixed()
{
    const QByteArray lines = captured([] {
        std::vector<std::thread> threads;
        for (char letter = 'a'; letter < 'e'; ++letter)
            threads.emplace_back([letter] {
                for (int i = 0; i < 100; ++i)
                    logEvent(LogLevel::Info, "", -1, std::string(200, letter));
            });
        for (auto& thread : threads)
            thread.join();
    });
    QCOMPARE(lines.count('\n'), 400);
    const QRegularExpression whole("- - (a{200}|b{200}|c{200}|d{200})$");
    for (const QByteArray& line : lines.trimmed().split('\n'))
        QVERIFY(whole.match(line).hasMatch());
}

ORVA_TEST(TestLog)
#include "tst_log.moc"
