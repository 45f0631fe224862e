// SPDX-License-Identifier: GPL-3.0-or-later
#include "config.h"
#include "testmain.h"

#include <QStringList>
#include <QTest>

class TestConfig final : public QObject
{
    Q_OBJECT

private slots:
    void smallestConfigurationHasDefaults();
    void everyKeyIsRead();
    void countRepeatsAChannel();
    void pathsCountFromTheConfigurationsFolder();
    void errorsNameTheirLine_data();
    void errorsNameTheirLine();
    void allErrorsAreTold();
    void rubbishIsRefused_data();
    void rubbishIsRefused();
    void prefixesNeverFail();
};

namespace {

const std::string uid = "ABCDEFGHIJ0123456789";

ConfigFiles someFiles()
{
    ConfigFiles files;
    files.folder = "/etc/bridge";
    files.isFile = [](const std::string& path) { return path == "/etc/bridge/film.mp4"; };
    files.isFolder = [](const std::string& path) { return path == "/var/lib"; };
    return files;
}

std::variant<Config, std::vector<ConfigError>> parse(const std::string& text)
{
    return parseConfig(text, someFiles());
}

std::string smallest()
{
    return "state: state.db\n"
           "devices:\n"
           "  - uid: "
        + uid
        + "\n"
          "    version: 1.5.0.IPC1\n"
          "    password: secret\n"
          "    channels:\n"
          "      - main: \"test:\"\n";
}

Config config(const std::string& text)
{
    const auto result = parse(text);
    if (const auto* errors = std::get_if<std::vector<ConfigError>>(&result)) {
        for (const auto& error : *errors)
            qWarning("%d: %s", error.line, error.text.c_str());
        return {};
    }
    return std::get<Config>(result);
}

// "line: text" of each error.
QStringList errorsOf(const std::string& text)
{
    const auto result = parse(text);
    QStringList errors;
    if (const auto* found = std::get_if<std::vector<ConfigError>>(&result))
        for (const auto& error : *found)
            errors += QString::number(error.line) + ": " + QString::fromStdString(error.text);
    return errors;
}

} // namespace

void TestConfig::smallestConfigurationHasDefaults()
{
    const Config read = config(smallest());
    QCOMPARE(read.host.address, std::string("0.0.0.0"));
    QCOMPARE(read.host.port, std::uint16_t{0});
    QVERIFY(read.host.answerSearch);
    QVERIFY(!read.host.loopbackOnly);
    QVERIFY(read.controlSocket.empty());
    QCOMPARE(read.devices.size(), std::size_t{1});
    const DeviceConfig& device = read.devices[0];
    QCOMPARE(device.account, std::string("Admin"));
    QCOMPARE(device.password, std::string("secret"));
    QCOMPARE(device.channels.size(), std::size_t{1});
    QCOMPARE(device.channels[0].main.url, std::string("test:"));
    QCOMPARE(device.channels[0].main.width, 1280);
    QVERIFY(device.channels[0].sub == nullptr);
}

void TestConfig::everyKeyIsRead()
{
    const Config read = config(R"(
address: 127.0.0.1
port: 20721
search: false
loopback-only: true
state: /var/lib/state.db
control: /run/control
log: debug
devices:
  - uid: ABCDEFGHIJ0123456789
    version: 2.6.0.N02A-16
    type: 10
    account: boss
    password: 12345
    wifi: [one, "two three"]
    speech: /var/lib/speech.wav
    faults: ["refuse 2", "answer 801 5"]
    channels:
      - main: {url: "test:", scene: yard, width: 640, height: 480, rate: 12, bitrate: 300,
               key-interval: 24, codec: h265, stamp: frame, sound: false, shared: one}
        sub: {url: "rtsp://user:word@camera/low", transport: udp}
)");
    QCOMPARE(read.host.address, std::string("127.0.0.1"));
    QCOMPARE(read.host.port, std::uint16_t{20721});
    QVERIFY(!read.host.answerSearch);
    QVERIFY(read.host.loopbackOnly);
    QCOMPARE(read.stateFile, std::string("/var/lib/state.db"));
    QCOMPARE(read.controlSocket, std::string("/run/control"));
    QVERIFY(read.logLevel == LogLevel::Debug);
    QCOMPARE(read.devices.size(), std::size_t{1});
    const DeviceConfig& device = read.devices[0];
    QCOMPARE(device.version, std::string("2.6.0.N02A-16"));
    QCOMPARE(device.type, std::string("10"));
    QCOMPARE(device.account, std::string("boss"));
    QCOMPARE(device.password, std::string("12345"));
    QVERIFY((device.wifi == std::vector<std::string>{"one", "two three"}));
    QCOMPARE(device.speechFile, std::string("/var/lib/speech.wav"));
    QCOMPARE(device.faults.size(), std::size_t{2});
    const SourceSettings& main = device.channels.at(0).main;
    QCOMPARE(main.scene, 2);
    QCOMPARE(main.width, 640);
    QCOMPARE(main.height, 480);
    QCOMPARE(main.framesPerSecond, 12);
    QCOMPARE(main.kilobitsPerSecond, 300);
    QCOMPARE(main.keyInterval, 24);
    QVERIFY(main.codec == VideoCodec::H265);
    QVERIFY(main.stamp == StampKind::Frame);
    QVERIFY(!main.sound);
    QCOMPARE(main.shared, std::string("one"));
    QVERIFY(device.channels[0].sub != nullptr);
    QCOMPARE(device.channels[0].sub->url, std::string("rtsp://user:word@camera/low"));
    QVERIFY(device.channels[0].sub->overUdp);
}

void TestConfig::countRepeatsAChannel()
{
    const Config read =
        config(smallest() + "      - count: 63\n        main: {url: \"test:\", shared: demo}\n");
    QCOMPARE(read.devices.at(0).channels.size(), std::size_t{64});
    QCOMPARE(read.devices[0].channels[63].main.shared, std::string("demo"));
}

void TestConfig::pathsCountFromTheConfigurationsFolder()
{
    const Config read = config(smallest() + "      - main: file:film.mp4\n");
    QCOMPARE(read.stateFile, std::string("/etc/bridge/state.db"));
    QCOMPARE(read.devices.at(0).channels.at(1).main.url, std::string("file:/etc/bridge/film.mp4"));
}

void TestConfig::errorsNameTheirLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    const auto row = [](const char* name, const std::string& text, const char* error) {
        QTest::newRow(name) << QByteArray::fromStdString(text) << QString(error);
    };
    // Line 8 is the first behind the smallest configuration.
    row("unknown key", smallest() + "colour: red\n", "8: unknown key \"colour\"");
    row("unknown key of a device", smallest() + "    colour: red\n", "8: unknown key \"colour\"");
    row("unknown key of a channel", smallest() + "        colour: red\n",
        "8: unknown key \"colour\"");
    row("key of another kind of source",
        smallest() + "      - main: {url: \"rtsp://a\",\n                width: 640}\n",
        "9: unknown key \"width\"");
    row("key twice", smallest() + "state: other.db\n", "8: the key \"state\" stands here twice");
    row("port out of range", smallest() + "port: 65536\n",
        "8: port: expected a number from 0 to 65535");
    row("port as a text", smallest() + "port: many\n",
        "8: port: expected a number from 0 to 65535");
    row("port as a list", smallest() + "port: [1]\n", "8: port: expected a number from 0 to 65535");
    row("flag", smallest() + "search: perhaps\n", "8: search: expected true or false");
    row("address", smallest() + "address: localhost\n", "8: address: expected an IPv4 address");
    row("choice", smallest() + "log: loud\n",
        "8: log: expected one of debug, info, warning, error");
    row("missing file", smallest() + "      - main: file:gone.mp4\n",
        "8: main: no readable file /etc/bridge/gone.mp4");
    row("unknown source", smallest() + "      - main: http://a\n",
        "8: main: expected test:, file:PATH or rtsp://...");
    for (const char* bad : {" ", "'", "<", ">"}) {
        row((std::string("camera with ") + bad).c_str(),
            smallest() + "      - main: \"rtsp://user:pa" + bad + "ss@camera/\"\n",
            "8: main: write blanks, quotes, < and > as %20, %22, %27, %3C and %3E");
    }
    row("odd width", smallest() + "      - main: {url: \"test:\", width: 641}\n",
        "8: width: a picture's width and height must be even");
    row("rate", smallest() + "      - main: {url: \"test:\", rate: 0}\n",
        "8: rate: expected a number from 1 to 60");
    row("count", smallest() + "      - count: 65\n        main: \"test:\"\n",
        "8: count: expected a number from 1 to 64");
    row("too many channels", smallest() + "      - count: 64\n        main: \"test:\"\n",
        "6: channels: a device has 64 channels at most");
    row("no main source", smallest() + "      - count: 2\n", "8: the key \"main\" is missing");
    row("speech in no folder", smallest() + "    speech: /nowhere/a.wav\n",
        "8: speech: there is no folder /nowhere");
    row("fault", smallest() + "    faults: [\"explode\"]\n",
        "8: faults: unknown fault \"explode\"");
    row("wifi", smallest() + "    wifi: [\"" + std::string(32, 'x') + "\"]\n",
        "8: wifi: expected a text of 1 to 31 bytes on one line");
    row("no password",
        "state: a\ndevices:\n  - uid: " + uid
            + "\n    version: a\n    channels: [{main: \"test:\"}]\n",
        "3: the key \"password\" is missing");
    row("empty password",
        "state: a\ndevices:\n  - uid: " + uid
            + "\n    version: a\n    password:\n    channels: [{main: \"test:\"}]\n",
        "5: password: expected a text of 1 to 64 bytes on one line");
    row("version with a space",
        "state: a\ndevices:\n  - uid: " + uid
            + "\n    version: a b\n    password: x\n    channels: [{main: \"test:\"}]\n",
        "4: version: expected letters, digits and signs without a space");
    row("uid",
        "state: a\ndevices:\n  - uid: abc\n    version: a\n    password: x\n"
        "    channels: [{main: \"test:\"}]\n",
        "3: uid: expected 20 characters A-Z and 0-9; --new-uid gives one");
    row("uid twice",
        smallest() + "  - uid: " + uid
            + "\n    version: a\n    password: x\n    channels: [{main: \"test:\"}]\n",
        "8: the uid ABCDEFGHIJ0123456789 stands here twice");
    row("no devices", "state: a\n", "1: the key \"devices\" is missing");
    row("empty list of devices", "state: a\ndevices: []\n",
        "2: devices: expected a list of devices");
    row("device that is a text", "state: a\ndevices:\n  - hello\n",
        "3: a device: expected keys and values");
    row("tab", "state: a\n\tdevices: []\n", "2: illegal tab when looking for indentation");
}

void TestConfig::errorsNameTheirLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const QStringList errors = errorsOf(text.toStdString());
    QVERIFY2(errors.contains(error), qPrintable(errors.join('\n')));
    QCOMPARE(errors.size(), 1);
}

void TestConfig::allErrorsAreTold()
{
    const QStringList errors = errorsOf("port: -1\ncolour: red\nsearch: 7\ndevices:\n  - uid: x\n");
    QCOMPARE(errors.size(), 8);
    QVERIFY(errors.contains("1: the key \"state\" is missing"));
    QVERIFY(errors.contains("2: unknown key \"colour\""));
    QVERIFY(errors.contains("5: the key \"channels\" is missing"));
}

void TestConfig::rubbishIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("a word") << QByteArray("hello");
    QTest::newRow("a list") << QByteArray("- a\n- b\n");
    QTest::newRow("open bracket") << QByteArray("devices: [");
    QTest::newRow("deep brackets") << QByteArray(20000, '[');
    QTest::newRow("zeros") << QByteArray(100, '\0');
    QTest::newRow("bytes that are no text") << QByteArray("\xff\xfe\x80\x81");
    QTest::newRow("unknown anchor") << QByteArray("state: *nowhere");
    QTest::newRow("key that is a list") << QByteArray("[a, b]: c");
}

void TestConfig::rubbishIsRefused()
{
    QFETCH(QByteArray, text);
    QVERIFY(!errorsOf(text.toStdString()).isEmpty());
}

void TestConfig::prefixesNeverFail()
{
    const std::string whole = smallest();
    for (std::size_t size = 0; size + 10 < whole.size(); ++size)
        QVERIFY(!errorsOf(whole.substr(0, size)).isEmpty());
}

ORVA_TEST(TestConfig)
#include "tst_config.moc"
