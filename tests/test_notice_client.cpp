// The notice client against a real HTTP server on 127.0.0.1.
#include "notice/notice_client.h"
#include "support/http_response_text.h"
#include "support/optional_notice.h"
#include "support/scripted_http_server.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QNetworkProxy>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

QByteArray ExpectedRequest(const QByteArray& target, quint16 port)
{
    return "GET " + target + " HTTP/1.1\r\n"
           "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n"
           "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
           "Accept: text/html, */*\r\n"
           "Content-Type: text/html\r\n"
           "\r\n";
}

// A port on 127.0.0.1 that nobody listens on.
quint16 ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class TestNoticeClient : public QObject {
    Q_OBJECT

private slots:
    void requestHeaders_data();
    void requestHeaders();
    void cookies_data();
    void cookies();
    void responses_data();
    void responses();
    void timeBound_data();
    void timeBound();
    void closedPortFailsAtOnce();
    void proxySettingsIgnored();
};

void TestNoticeClient::requestHeaders_data()
{
    QTest::addColumn<QString>("address");  // %1 is the server's port
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("the notice page") << "http://127.0.0.1:%1/notice/calc.htm" << QByteArray("/notice/calc.htm");
    QTest::newRow("no path asks for the root") << "http://127.0.0.1:%1" << QByteArray("/");
    QTest::newRow("query kept") << "http://127.0.0.1:%1/calc.htm?lang=zh&v=2" << QByteArray("/calc.htm?lang=zh&v=2");
    QTest::newRow("fragment not sent") << "http://127.0.0.1:%1/calc.htm#top" << QByteArray("/calc.htm");
    QTest::newRow("Chinese and space percent-encoded")
        << "http://127.0.0.1:%1/公告 页.htm" << QByteArray("/%E5%85%AC%E5%91%8A%20%E9%A1%B5.htm");
    QTest::newRow("user and password in the address never sent")
        << "http://user:secret@127.0.0.1:%1/calc.htm" << QByteArray("/calc.htm");
}

void TestNoticeClient::requestHeaders()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, target);

    ScriptedHttpServer server;
    QVERIFY(server.IsListening());
    server.AddReply({WithLength("ok")});
    NoticeHttpClient client;

    QCOMPARE(client.Get(QUrl(address.arg(server.Port()))), std::optional<QString>("ok"));
    QCOMPARE(server.Requests().size(), 1);
    QCOMPARE(server.Requests().front(), ExpectedRequest(target, server.Port()));
}

void TestNoticeClient::cookies_data()
{
    QTest::addColumn<QByteArrayList>("setCookies");  // Set-Cookie fields of the first response
    QTest::addColumn<QString>("secondPath");
    QTest::addColumn<QByteArray>("cookieField");     // sent with the second request; empty: none

    const QString page = "/notice/calc.htm";
    QTest::newRow("one cookie offered back") << QByteArrayList{"session=abc123"} << page
                                             << QByteArray("Cookie: session=abc123");
    QTest::newRow("two cookies in two fields") << QByteArrayList{"a=1", "b=2; Path=/"} << page
                                               << QByteArray("Cookie: a=1; b=2");
    QTest::newRow("cookie for the site offered on another page") << QByteArrayList{"a=1; Path=/"} << "/other.htm"
                                                                 << QByteArray("Cookie: a=1");
    QTest::newRow("cookie for another path not offered") << QByteArrayList{"a=1; Path=/other"} << page << QByteArray();
    QTest::newRow("cookie for another domain refused") << QByteArrayList{"a=1; Domain=example.com"} << page
                                                       << QByteArray();
    QTest::newRow("cookie that has expired dropped") << QByteArrayList{"a=1; Max-Age=0"} << page << QByteArray();
}

void TestNoticeClient::cookies()
{
    QFETCH(QByteArrayList, setCookies);
    QFETCH(QString, secondPath);
    QFETCH(QByteArray, cookieField);

    QByteArray fields;
    for (const QByteArray& value : setCookies)
        fields += "Set-Cookie: " + value + "\r\n";
    ScriptedHttpServer server;
    server.AddReply({WithLength("first", fields)});
    server.AddReply({WithLength("second")});
    NoticeHttpClient client;

    QCOMPARE(client.Get(server.Url()), std::optional<QString>("first"));
    QCOMPARE(client.Get(server.Url(secondPath)), std::optional<QString>("second"));

    QCOMPARE(server.Requests().size(), 2);
    QVERIFY(!server.Requests()[0].contains("Cookie:"));
    QByteArray expected = ExpectedRequest(secondPath.toLatin1(), server.Port());
    if (!cookieField.isEmpty())
        expected.insert(expected.size() - 2, cookieField + "\r\n");
    QCOMPARE(server.Requests()[1], expected);
}

void TestNoticeClient::responses_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<std::optional<QString>>("notice");

    // How the fetch ends with the connection; what the bytes say is the
    // response reader's, tested on its own.
    const std::optional<QString> none;
    QTest::newRow("plain text") << WithLength("Welcome") << true << std::optional<QString>("Welcome");
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false
                                << std::optional<QString>("");
    QTest::newRow("connection kept open after the body") << WithLength("kept") << false
                                                         << std::optional<QString>("kept");
    QTest::newRow("chunked body with extension and trailer")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "4;x=y\r\nWiki\r\n5\r\npedia\r\n0\r\nX-Trailer: 1\r\n\r\n")
        << false << std::optional<QString>("Wikipedia");
    QTest::newRow("body running to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nuntil close") << true
                                                << std::optional<QString>("until close");
    QTest::newRow("body cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345") << true
                                    << none;
    QTest::newRow("closed without a word") << QByteArray() << true << none;
    QTest::newRow("endless header line, connection open")
        << "HTTP/1.1 200 OK\r\nX-Pad: " + QByteArray(2 * kNoticeLineLimit, 'p') << false << none;
}

void TestNoticeClient::responses()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, closeAfter);
    QFETCH(std::optional<QString>, notice);

    ScriptedHttpServer server;
    server.AddReply({reply, closeAfter});
    NoticeHttpClient client;

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.Get(server.Url()), notice);
    // Every one of these ends on what the server sent, long before the bound.
    QCOMPARE_LT(clock.elapsed(), 1000);
    QCOMPARE(server.Requests().size(), 1);
}

void TestNoticeClient::timeBound_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("boundMs");

    QTest::newRow("accepts and never answers") << QByteArray() << int(kNoticeTimeLimit.count());
    QTest::newRow("stalls within the header section") << QByteArray("HTTP/1.1 200 OK\r\nContent-") << 300;
    QTest::newRow("stalls within a body of known length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345") << 300;
    QTest::newRow("stalls within a body running to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\npartial") << 300;
}

void TestNoticeClient::timeBound()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, boundMs);

    ScriptedHttpServer server;
    server.AddReply({reply, false});
    NoticeHttpClient client{std::chrono::milliseconds(boundMs)};

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.Get(server.Url()), std::optional<QString>());
    QCOMPARE_GE(clock.elapsed(), boundMs - 10);
    QCOMPARE_LT(clock.elapsed(), boundMs + 500);
}

void TestNoticeClient::closedPortFailsAtOnce()
{
    NoticeHttpClient client;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.Get(QUrl(QStringLiteral("http://127.0.0.1:%1/notice/calc.htm").arg(ClosedPort()))),
             std::optional<QString>());
    QCOMPARE_LT(clock.elapsed(), 1000);
}

void TestNoticeClient::proxySettingsIgnored()
{
    ScriptedHttpServer server;
    server.AddReply({WithLength("direct")});
    ScriptedHttpServer proxy;
    proxy.AddReply({WithLength("through the proxy")});

    const QNetworkProxy previous = QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.Port()));
    NoticeHttpClient client;
    // Qt never proxies an address it knows for a loopback one; Linux takes
    // 0.0.0.0 as this machine, so the fetch stays local either way.
    const std::optional<QString> notice = client.Get(QUrl(QStringLiteral("http://0.0.0.0:%1/").arg(server.Port())));
    QNetworkProxy::setApplicationProxy(previous);

    QCOMPARE(notice, std::optional<QString>("direct"));
    QVERIFY(proxy.Requests().isEmpty());
}

QTEST_MAIN(TestNoticeClient)
#include "test_notice_client.moc"
