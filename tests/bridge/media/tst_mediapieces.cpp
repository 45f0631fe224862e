// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediasupport.h"
#include "testmain.h"

#include "media/alawencoder.h"
#include "media/annexb.h"
#include "media/backoff.h"
#include "media/medialog.h"
#include "media/reencoder.h"
#include "media/timeline.h"
#include "media/worker.h"

#include <QTest>

#include <cmath>
#include <thread>

class TestMediaPieces final : public QObject
{
    Q_OBJECT

private slots:
    void reconnectsLaterAndLater();
    void roundsFollowEachOther();
    void picturesWithoutStampFollowEachOther();
    void parameterSetsAreFound_data();
    void parameterSetsAreFound();
    void parameterSetsAreFoundInNoPrefix();
    void alawIsThatOfTheStandard();
    void soundOfAnyFormBecomesFrames_data();
    void soundOfAnyFormBecomesFrames();
    void soundWithoutFormIsLeftOut();
    void reencodedSizeKeepsTheShape();
    void userInfoIsHidden_data();
    void userInfoIsHidden();
    void workerStopsInItsSleep();
};

using std::chrono::microseconds;

void TestMediaPieces::reconnectsLaterAndLater()
{
    const std::vector<int> expected{1, 2, 4, 8, 16, 30, 30, 30};
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(reconnectDelay(static_cast<int>(i) + 1).count(), std::int64_t{expected[i]});
    QCOMPARE(reconnectDelay(1'000'000).count(), std::int64_t{30});
}

void TestMediaPieces::roundsFollowEachOther()
{
    Timeline timeline;
    const microseconds frame{40};
    QVERIFY(!timeline.placeSound(microseconds(1000)));
    QCOMPARE(timeline.placePicture(microseconds(1000), frame), microseconds(0));
    QCOMPARE(timeline.placePicture(microseconds(1040), frame), microseconds(40));
    QCOMPARE(timeline.placeSound(microseconds(1050)), std::optional(microseconds(50)));
    timeline.nextRound();
    QCOMPARE(timeline.placePicture(microseconds(-80), frame), microseconds(80));
    QCOMPARE(timeline.placePicture(microseconds(-40), frame), microseconds(120));
}

void TestMediaPieces::picturesWithoutStampFollowEachOther()
{
    Timeline timeline;
    QCOMPARE(timeline.placePicture(std::nullopt, microseconds(40)), microseconds(0));
    QCOMPARE(timeline.placePicture(std::nullopt, microseconds(40)), microseconds(40));
    QCOMPARE(timeline.placePicture(microseconds(7), microseconds(40)), microseconds(80));
}

namespace {

QByteArray units(std::initializer_list<int> headers)
{
    QByteArray bytes;
    for (const int header : headers)
        bytes += QByteArray::fromHex("00000001") + char(header) + QByteArray::fromHex("11223344");
    return bytes;
}

bool complete(const QByteArray& bytes, VideoCodec codec)
{
    return startsWithParameterSets(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()), codec);
}

} // namespace

Q_DECLARE_METATYPE(VideoCodec)

void TestMediaPieces::parameterSetsAreFound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<VideoCodec>("codec");
    QTest::addColumn<bool>("found");
    const auto h264 = VideoCodec::H264;
    const auto h265 = VideoCodec::H265;
    QTest::newRow("H.264: delimiter, both, slice")
        << units({0x09, 0x67, 0x68, 0x65}) << h264 << true;
    QTest::newRow("H.264: no picture set") << units({0x67, 0x65}) << h264 << false;
    QTest::newRow("H.264: after the slice") << units({0x65, 0x67, 0x68}) << h264 << false;
    QTest::newRow("H.264: a slice alone") << units({0x65}) << h264 << false;
    QTest::newRow("H.265: all three") << units({0x40, 0x42, 0x44, 0x26}) << h265 << true;
    QTest::newRow("H.265: no video set") << units({0x42, 0x44, 0x26}) << h265 << false;
    QTest::newRow("H.265: after the slice") << units({0x26, 0x40, 0x42, 0x44}) << h265 << false;
    QTest::newRow("empty") << QByteArray() << h264 << false;
    QTest::newRow("a start code alone") << QByteArray::fromHex("000001") << h264 << false;
}

void TestMediaPieces::parameterSetsAreFound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(VideoCodec, codec);
    QFETCH(bool, found);
    QCOMPARE(complete(bytes, codec), found);
}

void TestMediaPieces::parameterSetsAreFoundInNoPrefix()
{
    const QByteArray whole = units({0x67, 0x68, 0x65});
    for (int size = 0; size < whole.size(); ++size) {
        // A copy of just this size, so that a read past it is seen.
        const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + size);
        QCOMPARE(
            startsWithParameterSets(prefix.data(), prefix.size(), VideoCodec::H264), size >= 14);
    }
}

void TestMediaPieces::alawIsThatOfTheStandard()
{
    const AVCodec* kind = avcodec_find_decoder(AV_CODEC_ID_PCM_ALAW);
    const CodecPtr decoder(avcodec_alloc_context3(kind));
    av_channel_layout_default(&decoder->ch_layout, 1);
    decoder->sample_rate = alawRate;
    QVERIFY(avcodec_open2(decoder.get(), kind, nullptr) >= 0);
    const PacketPtr packet(av_packet_alloc());
    QVERIFY(av_new_packet(packet.get(), 65536) >= 0);
    for (int i = 0; i < 65536; ++i)
        packet->data[i] = alawFromLinear(static_cast<std::int16_t>(i - 32768));
    QVERIFY(avcodec_send_packet(decoder.get(), packet.get()) >= 0);
    const FramePtr decoded(av_frame_alloc());
    QVERIFY(avcodec_receive_frame(decoder.get(), decoded.get()) >= 0);
    const auto* samples = reinterpret_cast<const std::int16_t*>(decoded->data[0]);
    for (int i = 0; i < 65536; ++i) {
        const int sample = i - 32768;
        // Half a step: the steps grow with the level, from 16 to 1024.
        const int step = std::max(16, 1 << std::max(0, int(std::log2(std::abs(sample) + 1)) - 4));
        QVERIFY2(
            std::abs(samples[i] - sample) <= step / 2 + 1, qPrintable(QString::number(sample)));
    }
    QCOMPARE(int(alawFromLinear(0)), 0xd5);
}

void TestMediaPieces::soundOfAnyFormBecomesFrames_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("format");
    QTest::newRow("camera") << 8000 << 1 << int(AV_SAMPLE_FMT_S16);
    QTest::newRow("film") << 48000 << 2 << int(AV_SAMPLE_FMT_FLTP);
    QTest::newRow("six channels") << 44100 << 6 << int(AV_SAMPLE_FMT_FLTP);
    QTest::newRow("bytes") << 11025 << 1 << int(AV_SAMPLE_FMT_U8);
}

void TestMediaPieces::soundOfAnyFormBecomesFrames()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, format);
    const FramePtr sound(av_frame_alloc());
    sound->format = format;
    sound->sample_rate = rate;
    sound->nb_samples = rate / 50;
    av_channel_layout_default(&sound->ch_layout, channels);
    QVERIFY(av_frame_get_buffer(sound.get(), 0) >= 0);
    av_samples_set_silence(
        sound->extended_data, 0, sound->nb_samples, channels, static_cast<AVSampleFormat>(format));
    AlawEncoder encoder;
    std::vector<SharedFrame> frames;
    for (int i = 0; i < 100; ++i)
        encoder.encode(*sound, [&](const SharedFrame& frame) { frames.push_back(frame); });
    // Two seconds; the resampler keeps a little back.
    QVERIFY(frames.size() == 50 || frames.size() == 49);
    for (const SharedFrame& frame : frames) {
        QCOMPARE(frame->bytes.size(), std::size_t{320});
        QCOMPARE(codecOf(*frame), 138);
    }
}

void TestMediaPieces::soundWithoutFormIsLeftOut()
{
    const FramePtr nothing(av_frame_alloc());
    AlawEncoder encoder;
    int frames = 0;
    encoder.encode(*nothing, [&](const SharedFrame&) { ++frames; });
    QCOMPARE(frames, 0);
}

void TestMediaPieces::reencodedSizeKeepsTheShape()
{
    const auto size = [](int target, int width, int height) {
        ReencodeTarget wanted;
        wanted.width = target;
        const auto made = reencodedSize(wanted, width, height);
        return made ? QSize(made->width, made->height) : QSize();
    };
    QCOMPARE(size(640, 1280, 720), QSize(640, 360));
    QCOMPARE(size(640, 1920, 1080), QSize(640, 360));
    QCOMPARE(size(640, 352, 288), QSize(640, 524));
    QCOMPARE(size(0, 101, 75), QSize(102, 76));
    QCOMPARE(size(0, 7680, 4320), QSize(3840, 2160));
    QVERIFY(size(640, 16, 16000).height() <= 2160);
    QCOMPARE(size(640, 0, 288), QSize());
}

void TestMediaPieces::userInfoIsHidden_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("none") << "rtsp://host:554/live: refused"
                          << "rtsp://host:554/live: refused";
    QTest::newRow("both") << "x rtsp://me:geheim@host/live y"
                          << "x rtsp://***@host/live y";
    QTest::newRow("with @ and /") << "rtsp://me:ge@he/im@host/a"
                                  << "rtsp://***@host/a";
    QTest::newRow("two") << "rtsp://a:b@c rtsp://d:e@f"
                         << "rtsp://***@c rtsp://***@f";
    QTest::newRow("mail") << "write to a@b.c"
                          << "write to a@b.c";
    QTest::newRow("quoted") << "'rtsp://a:b@c' from d@e"
                            << "'rtsp://***@c' from d@e";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMediaPieces::userInfoIsHidden()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(QString::fromStdString(withoutUserInfo(text.toStdString())), clean);
}

void TestMediaPieces::workerStopsInItsSleep()
{
    for (int round = 0; round < 100; ++round) {
        std::atomic<int> ran{0};
        Worker worker([&] {
            ++ran;
            worker.sleepUntil(Worker::Clock::now() + std::chrono::hours(1));
        });
        worker.wake();
        worker.wake();
        worker.stop();
        worker.wake();
        QCOMPARE(ran.load(), 1);
    }
}

ORVA_TEST(TestMediaPieces)
#include "tst_mediapieces.moc"
