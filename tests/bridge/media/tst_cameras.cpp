// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../store/stderrcapture.h"
#include "mediasupport.h"
#include "testmain.h"

#include "media/annexb.h"

#include <QDebug>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

class TestCameras final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesArePassedOn_data();
    void picturesArePassedOn();
    void soundIsConverted();
    void lowQualityIsMade();
    void cameraThatComesBackIsShownAgain();
    void rubbishDoesNoHarm_data();
    void rubbishDoesNoHarm();
    void feedEndsDuringConnect();
    void passwordIsInNoLine();

private:
    QTemporaryDir folder_;
    QStringList files_;
};

namespace {

// The RTSP server of the tests, as a process of its own.
class CameraServer
{
public:
    ~CameraServer() { stop(); }

    bool start(const QStringList& files, quint16 port = 0)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("/usr/bin/python3",
            QStringList{QStringLiteral(ORVA_RTSP_SERVER), "--port", QString::number(port)} + files);
        while (!process_.canReadLine() && process_.waitForReadyRead(20000)) { }
        const QByteArray line = process_.readLine().trimmed();
        port_ = line.mid(line.lastIndexOf(' ') + 1).toUShort();
        if (port_ == 0)
            qWarning() << "no camera server:" << line << process_.errorString();
        return port_ != 0;
    }

    void kill()
    {
        process_.kill();
        process_.waitForFinished();
    }

    void stop()
    {
        process_.closeWriteChannel();
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(5000))
            kill();
    }

    quint16 port() const { return port_; }
    QString url(const QString& name) const
    {
        return QString("rtsp://127.0.0.1:%1/%2").arg(port_).arg(name);
    }

private:
    QProcess process_;
    quint16 port_ = 0;
};

// Accepts, reads what comes, and answers each packet with these bytes.
class RubbishServer
{
public:
    explicit RubbishServer(const QByteArray& answer)
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, answer] {
            ++connections_;
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                socket->readAll();
                socket->write(answer);
            });
        });
        server_.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return server_.serverPort(); }
    int connections() const { return connections_; }

private:
    QTcpServer server_;
    int connections_ = 0;
};

} // namespace

void TestCameras::initTestCase()
{
    SampleFile h264;
    h264.audio = AV_CODEC_ID_AAC;
    h264.frames = 150;
    SampleFile h265;
    h265.video = AV_CODEC_ID_HEVC;
    h265.frames = 150;
    SampleFile alaw;
    alaw.audio = AV_CODEC_ID_PCM_ALAW;
    alaw.frames = 150;
    QVERIFY(writeSample(folder_.filePath("h264.mp4"), h264));
    QVERIFY(writeSample(folder_.filePath("h265.mp4"), h265));
    QVERIFY(writeSample(folder_.filePath("alaw.mkv"), alaw));
    files_ = QStringList{"h264=" + folder_.filePath("h264.mp4"),
        "h265=" + folder_.filePath("h265.mp4"), "alaw=" + folder_.filePath("alaw.mkv")};
}

void TestCameras::picturesArePassedOn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("codec");
    QTest::addColumn<bool>("overUdp");
    QTest::newRow("H.264") << "h264" << int(LinkCodecH264) << false;
    QTest::newRow("H.265") << "h265" << int(LinkCodecH265) << false;
    QTest::newRow("H.264 over UDP") << "h264" << int(LinkCodecH264) << true;
}

void TestCameras::picturesArePassedOn()
{
    QFETCH(QString, name);
    QFETCH(int, codec);
    QFETCH(bool, overUdp);
    CameraServer server;
    QVERIFY(server.start(files_));
    FeedSettings settings = urlFeed(server.url(name));
    settings.main.overUdp = overUdp;
    const auto feed = Feed::create(settings, std::make_shared<SceneState>());
    const auto sink = std::make_shared<RecordingSink>();
    feed->watch(sink, Quality::High);
    QTRY_VERIFY_WITH_TIMEOUT(sink->videoCount() >= 40, 40000);
    feed->unwatch(sink.get());
    const auto frames = sink->video();
    const auto kind = codec == LinkCodecH265 ? VideoCodec::H265 : VideoCodec::H264;
    QVERIFY(frames[0]->key);
    for (const SharedFrame& frame : frames) {
        QCOMPARE(codecOf(*frame), codec);
        if (frame->key)
            QVERIFY(startsWithParameterSets(frame->bytes.data(), frame->bytes.size(), kind));
    }
    if (!overUdp)
        QVERIFY(countByOne(stampsOf(frames), 1 << 24));
}

void TestCameras::soundIsConverted()
{
    CameraServer server;
    QVERIFY(server.start(files_));
    for (const char* name : {"h264", "alaw"}) {
        const auto feed = Feed::create(urlFeed(server.url(name)), std::make_shared<SceneState>());
        const auto sink = std::make_shared<RecordingSink>();
        feed->listen(sink);
        QTRY_VERIFY_WITH_TIMEOUT(sink->audioCount() >= 25, 40000);
        feed->unlisten(sink.get());
        for (const SharedFrame& frame : sink->audio()) {
            QCOMPARE(frame->bytes.size(), std::size_t{320});
            QCOMPARE(codecOf(*frame), 138);
        }
    }
}

void TestCameras::lowQualityIsMade()
{
    CameraServer server;
    QVERIFY(server.start(files_));
    const auto feed = Feed::create(urlFeed(server.url("h265")), std::make_shared<SceneState>());
    const auto sink = std::make_shared<RecordingSink>();
    feed->watch(sink, Quality::Low);
    QTRY_VERIFY_WITH_TIMEOUT(sink->videoCount() >= 10, 40000);
    feed->unwatch(sink.get());
    QVERIFY(sink->video()[0]->key);
    QCOMPARE(decode(sink->video()).at(0).width, 640);
}

void TestCameras::cameraThatComesBackIsShownAgain()
{
    auto server = std::make_unique<CameraServer>();
    QVERIFY(server->start(files_));
    const quint16 port = server->port();
    const auto feed = Feed::create(urlFeed(server->url("h264")), std::make_shared<SceneState>());
    const auto sink = std::make_shared<RecordingSink>();
    feed->watch(sink, Quality::High);
    QTRY_VERIFY_WITH_TIMEOUT(sink->videoCount() >= 5, 40000);
    server->kill();
    server = std::make_unique<CameraServer>();
    QVERIFY(server->start(files_, port));
    const std::size_t before = sink->videoCount();
    QTRY_VERIFY_WITH_TIMEOUT(sink->videoCount() >= before + 20, 40000);
}

void TestCameras::rubbishDoesNoHarm_data()
{
    QTest::addColumn<QByteArray>("answer");
    QByteArray noise;
    for (quint32 i = 0, value = 7; i < 60'000; ++i)
        noise += char((value = value * 1664525U + 1013904223U) >> 24);
    QTest::newRow("noise") << noise;
    QTest::newRow("another protocol")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc");
    QTest::newRow("endless content")
        << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 2000000000\r\n\r\nv=0\r\n");
    QTest::newRow("interleaved noise") << "$\x01\xff\xff" + noise;
}

void TestCameras::rubbishDoesNoHarm()
{
    QFETCH(QByteArray, answer);
    RubbishServer server(answer);
    StderrCapture capture;
    auto feed = Feed::create(urlFeed(QString("rtsp://127.0.0.1:%1/live").arg(server.port())),
        std::make_shared<SceneState>());
    const auto sink = std::make_shared<RecordingSink>();
    feed->watch(sink, Quality::High);
    feed->watch(std::make_shared<RecordingSink>(), Quality::Low);
    QTRY_VERIFY_WITH_TIMEOUT(server.connections() >= 1, 20000);
    QTest::qWait(300);
    const auto began = std::chrono::steady_clock::now();
    feed.reset();
    QVERIFY(std::chrono::steady_clock::now() - began < std::chrono::seconds(3));
    QVERIFY(sink->video().empty());
}

void TestCameras::feedEndsDuringConnect()
{
    // Accepts by the system alone and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    auto feed = Feed::create(urlFeed(QString("rtsp://127.0.0.1:%1/live").arg(silent.serverPort())),
        std::make_shared<SceneState>());
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 20000);
    const auto began = std::chrono::steady_clock::now();
    feed.reset();
    QVERIFY(std::chrono::steady_clock::now() - began < std::chrono::seconds(3));
}

void TestCameras::passwordIsInNoLine()
{
    const QByteArray refusal = "RTSP/1.0 401 Unauthorized\r\nCSeq: 1\r\n"
                               "WWW-Authenticate: Digest realm=\"x\", nonce=\"y\"\r\n\r\n";
    RubbishServer refusing(refusal);
    RubbishServer rubbish("rubbish\r\n\r\n");
    StderrCapture capture;
    {
        std::vector<std::unique_ptr<Feed>> feeds;
        for (const RubbishServer* server : {&refusing, &rubbish})
            feeds.push_back(Feed::create(
                urlFeed(
                    QString("rtsp://Benutzer:Geheim@/7@127.0.0.1:%1/live?x=1").arg(server->port())),
                std::make_shared<SceneState>()));
        feeds.push_back(Feed::create(
            urlFeed("rtsp://Benutzer:Geheim7@127.0.0.1:1/live"), std::make_shared<SceneState>()));
        QTest::qWait(1500);
    }
    const QByteArray log = capture.text();
    QVERIFY2(log.contains("again in"), log.constData());
    QVERIFY2(!log.contains("Geheim"), log.constData());
    QVERIFY2(!log.contains("Benutzer"), log.constData());
}

ORVA_TEST(TestCameras)
#include "tst_cameras.moc"
