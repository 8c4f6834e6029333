// The notice client against a real HTTP server on 127.0.0.1.
#include "support/scripted_http_server.h"
#include "ui/notice_client.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace QTest {
template <>
inline char* toString(const std::optional<QString>& notice)
{
    return notice ? toString(*notice) : qstrdup("no notice");
}
} // namespace QTest

namespace {

// A complete response whose body is framed by Content-Length.
QByteArray withLength(const QByteArray& body, const QByteArray& extraFields = {})
{
    return "HTTP/1.1 200 OK\r\n" + extraFields + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
           + body;
}

QByteArray expectedRequest(const QByteArray& target, quint16 port)
{
    return "GET " + target + " HTTP/1.1\r\n"
           "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n"
           "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
           "Accept: text/html, */*\r\n"
           "Content-Type: text/html\r\n"
           "\r\n";
}

// A port on 127.0.0.1 that nobody listens on.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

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
    void userInputWaitsForTheFetch();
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
    QVERIFY(server.isListening());
    server.addReply({withLength("ok")});
    NoticeHttpClient client;

    QCOMPARE(client.Get(QUrl(address.arg(server.port()))), std::optional<QString>("ok"));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().front(), expectedRequest(target, server.port()));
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
    server.addReply({withLength("first", fields)});
    server.addReply({withLength("second")});
    NoticeHttpClient client;

    QCOMPARE(client.Get(server.url()), std::optional<QString>("first"));
    QCOMPARE(client.Get(server.url(secondPath)), std::optional<QString>("second"));

    QCOMPARE(server.requests().size(), 2);
    QVERIFY(!server.requests()[0].contains("Cookie:"));
    QByteArray expected = expectedRequest(secondPath.toLatin1(), server.port());
    if (!cookieField.isEmpty())
        expected.insert(expected.size() - 2, cookieField + "\r\n");
    QCOMPARE(server.requests()[1], expected);
}

void TestNoticeClient::responses_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<std::optional<QString>>("notice");

    const std::optional<QString> none;
    const QByteArray cap(kNoticeBodyLimit, 'a');
    const QByteArray overCap(kNoticeBodyLimit + 1, 'a');
    const QByteArray gbk = "\xb9\xab\xb8\xe6\xa3\xba\xc3\xf7\xcc\xec\xcd\xa3\xb5\xe7";  // 公告：明天停电

    QTest::newRow("plain text") << withLength("Welcome") << true << std::optional<QString>("Welcome");
    QTest::newRow("GBK text declared as UTF-8")
        << withLength(gbk, "Content-Type: text/html; charset=utf-8\r\n") << true
        << std::optional<QString>("公告：明天停电");
    QTest::newRow("byte that is not GBK replaced, rest kept")
        << withLength("a\xff" "b") << true << std::optional<QString>("a\uFFFDb");
    QTest::newRow("markup returned literally") << withLength("<b>x</b><img src=a.png>") << true
                                               << std::optional<QString>("<b>x</b><img src=a.png>");
    QTest::newRow("empty body") << withLength("") << true << std::optional<QString>("");
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false
                                << std::optional<QString>("");
    QTest::newRow("connection kept open after the body") << withLength("kept") << false
                                                         << std::optional<QString>("kept");
    QTest::newRow("chunked body with extension and trailer")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "4;x=y\r\nWiki\r\n5\r\npedia\r\n0\r\nX-Trailer: 1\r\n\r\n")
        << false << std::optional<QString>("Wikipedia");
    QTest::newRow("body running to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nuntil close") << true
                                                << std::optional<QString>("until close");
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nhi") << true
                                     << std::optional<QString>("hi");
    QTest::newRow("interim response first")
        << "HTTP/1.1 100 Continue\r\n\r\n" + withLength("final") << true << std::optional<QString>("final");
    QTest::newRow("body exactly at the cap") << withLength(cap) << true << std::optional<QString>(QString(cap));
    QTest::newRow("header line exactly at the limit")
        << withLength("ok", "X-Pad: " + QByteArray(kNoticeLineLimit - 7, 'p') + "\r\n") << true
        << std::optional<QString>("ok");

    QTest::newRow("body over the cap, by length") << withLength(overCap) << true << none;
    QTest::newRow("body over the cap, chunked")
        << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n8000\r\n" + QByteArray(0x8000, 'a') + "\r\n8001\r\n"
               + QByteArray(0x8001, 'a') + "\r\n0\r\n\r\n"
        << true << none;
    QTest::newRow("body over the cap, until the close") << "HTTP/1.0 200 OK\r\n\r\n" + overCap << true << none;
    QTest::newRow("length over the cap announced, nothing sent")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n") << false << none;
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found") << true
                               << none;
    QTest::newRow("server error") << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n")
                                  << false << none;
    QTest::newRow("redirect not followed")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /notice/other.htm\r\nContent-Length: 0\r\n\r\n") << false
        << none;
    QTest::newRow("body cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345") << true
                                    << none;
    QTest::newRow("closed without a word") << QByteArray() << true << none;
    QTest::newRow("status line without a code") << QByteArray("HTTP/1.1 OK\r\n\r\nbody") << true << none;
    QTest::newRow("not HTTP at all") << QByteArray("hello there\r\n\r\n") << true << none;
    QTest::newRow("over-long status line")
        << "HTTP/1.1 200 " + QByteArray(kNoticeLineLimit, 'O') + "\r\nContent-Length: 2\r\n\r\nok" << true << none;
    QTest::newRow("over-long header line")
        << withLength("ok", "X-Pad: " + QByteArray(kNoticeLineLimit - 6, 'p') + "\r\n") << true << none;
    QTest::newRow("endless header line, connection open")
        << "HTTP/1.1 200 OK\r\nX-Pad: " + QByteArray(2 * kNoticeLineLimit, 'p') << false << none;
    QTest::newRow("header line without a colon") << QByteArray("HTTP/1.1 200 OK\r\nBroken\r\n\r\nbody") << true
                                                 << none;
    QTest::newRow("carriage return inside a cookie")
        << withLength("ok", "Set-Cookie: a=1\rInjected: yes\r\n") << true << none;
    QTest::newRow("lengths that disagree")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc") << true << none;
    QTest::newRow("malformed chunk size")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n") << true << none;
    QTest::newRow("compressed body") << withLength("\x1f\x8b\x08", "Content-Encoding: gzip\r\n") << true << none;
}

void TestNoticeClient::responses()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, closeAfter);
    QFETCH(std::optional<QString>, notice);

    ScriptedHttpServer server;
    server.addReply({reply, closeAfter});
    NoticeHttpClient client;

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.Get(server.url()), notice);
    // Every one of these ends on what the server sent, long before the bound.
    QCOMPARE_LT(clock.elapsed(), 1000);
    QCOMPARE(server.requests().size(), 1);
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
    server.addReply({reply, false});
    NoticeHttpClient client{std::chrono::milliseconds(boundMs)};

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.Get(server.url()), std::optional<QString>());
    QCOMPARE_GE(clock.elapsed(), boundMs - 10);
    QCOMPARE_LT(clock.elapsed(), boundMs + 500);
}

void TestNoticeClient::closedPortFailsAtOnce()
{
    NoticeHttpClient client;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.Get(QUrl(QStringLiteral("http://127.0.0.1:%1/notice/calc.htm").arg(closedPort()))),
             std::optional<QString>());
    QCOMPARE_LT(clock.elapsed(), 1000);
}

void TestNoticeClient::proxySettingsIgnored()
{
    ScriptedHttpServer server;
    server.addReply({withLength("direct")});
    ScriptedHttpServer proxy;
    proxy.addReply({withLength("through the proxy")});

    const QNetworkProxy previous = QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port()));
    NoticeHttpClient client;
    // Qt never proxies an address it knows for a loopback one; Linux takes
    // 0.0.0.0 as this machine, so the fetch stays local either way.
    const std::optional<QString> notice = client.Get(QUrl(QStringLiteral("http://0.0.0.0:%1/").arg(server.port())));
    QNetworkProxy::setApplicationProxy(previous);

    QCOMPARE(notice, std::optional<QString>("direct"));
    QVERIFY(proxy.requests().isEmpty());
}

// Keys and clicks that arrive from the windowing system during a fetch stay
// queued until it is over; painting goes on meanwhile.
void TestNoticeClient::userInputWaitsForTheFetch()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("计算"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    PaintCounter painter;
    edit->installEventFilter(&painter);

    ScriptedHttpServer server;
    server.addReply({withLength("ok"), true, 400});
    NoticeHttpClient client;

    QWindow* handle = window.windowHandle();
    const QPointF buttonCentre = button->geometry().center();
    using Input = QWindowSystemInterface;
    QTimer::singleShot(50, [&] {
        Input::handleKeyEvent<Input::AsynchronousDelivery>(handle, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        Input::handleKeyEvent<Input::AsynchronousDelivery>(handle, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        Input::handleMouseEvent<Input::AsynchronousDelivery>(handle, buttonCentre, handle->mapToGlobal(buttonCentre),
                                                             Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        Input::handleMouseEvent<Input::AsynchronousDelivery>(handle, buttonCentre, handle->mapToGlobal(buttonCentre),
                                                             Qt::NoButton, Qt::LeftButton,
                                                             QEvent::MouseButtonRelease);
        edit->update();
    });
    int paintsDuringFetch = -1;
    QString textDuringFetch = "not read";
    int clicksDuringFetch = -1;
    const int paintsBefore = painter.paints;
    QTimer::singleShot(250, [&] {
        paintsDuringFetch = painter.paints - paintsBefore;
        textDuringFetch = edit->text();
        clicksDuringFetch = clicks;
    });

    QCOMPARE(client.Get(server.url()), std::optional<QString>("ok"));
    QCOMPARE(textDuringFetch, QString());
    QCOMPARE(clicksDuringFetch, 0);
    QCOMPARE_GT(paintsDuringFetch, 0);
    QCOMPARE(edit->text(), QString());

    // Held back, not lost: the input reaches the window once the fetch is over.
    QTRY_COMPARE(edit->text(), QStringLiteral("a"));
    QTRY_COMPARE(clicks, 1);
}

QTEST_MAIN(TestNoticeClient)
#include "test_notice_client.moc"
