/*
 * Drives a FakeBackend over HTTP with tokens of different scope and compares what each may list,
 * add, change or delete. The tests get a token from adminToken(), send requests through call() and
 * mostly compare the record names that names() extracts. Some also read the collections straight
 * from the back-end, to see the stored data past the filter of a token. The expected values rest
 * on the demo seed: North is region 1 and South is region 2, FreshMart is chain 1 in both, and
 * BakeHouse is chain 2 in South alone.
 */
#include "fake_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

// The demo back-end answers as a real one does: what a token sees follows the region and
// retail chain its admin login was given.
class TestTokenScope : public QObject {
    Q_OBJECT

    struct Answer {
        // Stays 0 when the reply carries no HTTP status, for example after a refused connection,
        // so it matches none of the codes the tests expect.
        int status = 0;
        QJsonValue body;
    };

    std::unique_ptr<FakeBackend> m_backend;
    QNetworkAccessManager m_network;

    // Sends one request and waits for its reply, so the tests can be written as plain sequences.
    // An empty token sends no Authorization header, and an empty body sends no bytes at all rather
    // than "{}".
    Answer call(const QByteArray& method, const QString& path, const QByteArray& token,
                const QJsonObject& body = {}, const QString& query = {}) {
        QUrl url(m_backend->baseUrl() + path);
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", token);
        const QByteArray bytes = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson();
        QNetworkReply* reply = m_network.sendCustomRequest(request, method, bytes);
        // QVERIFY cannot be used in a function that returns a value, so a reply missing after ten
        // seconds ends the whole program.
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            qFatal("no answer to %s %s", method.constData(), qPrintable(path));
        // The deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        // QJsonDocument takes only an array or an object at the top level. The added brackets let
        // a bare string or number parse too: 5 becomes [5], and its first element is the body. An
        // empty reply becomes [] and gives a null body.
        const QJsonArray wrapped = QJsonDocument::fromJson("[" + reply->readAll() + "]").array();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                wrapped.isEmpty() ? QJsonValue() : wrapped.first()};
    }

    QByteArray tokenOf(const Answer& login) const {
        // A reply without a token, such as that of a failed login, gives empty bytes.
        return login.body.toObject().value("token").toString().toUtf8();
    }

    // The admin's token of the plain login, then narrowed by the admin login when scope (such
    // as "regionId=2&retailChainId=1") is not empty.
    QByteArray adminToken(const QString& scope) {
        const QJsonObject credentials{{"username", "admin"}, {"password", "admin"}};
        const QByteArray token = tokenOf(call("POST", "/Users/login", {}, credentials));
        if (scope.isEmpty())
            return token;
        // The second login needs the token of the first in its header and repeats the credentials;
        // the scope travels in the query.
        return tokenOf(call("POST", "/Users/adminlogin", token, credentials, scope));
    }

    QStringList names(const QString& path, const QByteArray& token) {
        const Answer answer = call("GET", path, token);
        // A failed request becomes a list with one entry such as "status 404", so the comparison
        // in the test prints the code.
        if (answer.status != 200)
            return {QString("status %1").arg(answer.status)};
        QStringList found;
        for (const QJsonValue& record : answer.body.toArray())
            found << record.toObject().value("name").toString();
        return found;
    }

private slots:
    // Each test and each data row gets its own back-end with the seed loaded anew, so records
    // written by one test do not reach the next and new ids stay predictable.
    void init() {
        m_backend = std::make_unique<FakeBackend>();
        QString problem;
        QVERIFY2(m_backend->loadDemoSeed(&problem), qPrintable(problem));
        QVERIFY(m_backend->listen());
    }
    void cleanup() { m_backend.reset(); }

    // Each row pairs a scope with a list path. The names are expected in the order the back-end
    // stores them, so a change of order fails as well.
    void listsFollowTheScopeOfTheToken_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");
        const QStringList allStores{"FreshMart Hamburg Centre", "FreshMart Munich Station",
                                    "BakeHouse Schwabing"};
        QTest::newRow("plain login: every region") << ""
                                                   << "/Region" << QStringList{"North", "South"};
        QTest::newRow("plain login: every store") << ""
                                                  << "/Stores" << allStores;
        QTest::newRow("plain login: every oven")
            << ""
            << "/Ovens" << QStringList{"Front counter", "Bakery corner", "Snack bar"};
        // The region list is not narrowed by the scope, unlike the chains and stores.
        QTest::newRow("region: every region") << "regionId=2"
                                              << "/Region" << QStringList{"North", "South"};
        QTest::newRow("region 1: its retail chain") << "regionId=1"
                                                    << "/RetailChain" << QStringList{"FreshMart"};
        QTest::newRow("region 2: its retail chains")
            << "regionId=2"
            << "/RetailChain" << QStringList{"FreshMart", "BakeHouse"};
        QTest::newRow("region 2: its stores")
            << "regionId=2"
            << "/Stores" << QStringList{"FreshMart Munich Station", "BakeHouse Schwabing"};
        QTest::newRow("region and retail chain: their store")
            << "regionId=2&retailChainId=1"
            << "/Stores" << QStringList{"FreshMart Munich Station"};
        // The chain in the scope narrows the stores but not the chain list: both chains of region
        // 2 remain, while the row before leaves just one store.
        QTest::newRow("region and retail chain: the chains of the region")
            << "regionId=2&retailChainId=1"
            << "/RetailChain" << QStringList{"FreshMart", "BakeHouse"};
        QTest::newRow("region 1 and retail chain: the chain of the region")
            << "regionId=1&retailChainId=1"
            << "/RetailChain" << QStringList{"FreshMart"};
        // Without a region the chain filters alone, so its stores in regions 1 and 2 both appear.
        QTest::newRow("retail chain alone: its stores in every region")
            << "retailChainId=1"
            << "/Stores" << QStringList{"FreshMart Hamburg Centre", "FreshMart Munich Station"};
        QTest::newRow("retail chain alone: every region")
            << "retailChainId=1"
            << "/Region" << QStringList{"North", "South"};
        QTest::newRow("ovens of the stores in scope")
            << "regionId=1&retailChainId=1"
            << "/Ovens" << QStringList{"Front counter", "Bakery corner"};
        // BakeHouse has no store in region 1. The answer must be an empty list with status 200, as
        // an error would show up as a "status" entry.
        QTest::newRow("no store in scope, no oven") << "regionId=1&retailChainId=2"
                                                    << "/Ovens" << QStringList{};
    }
    void listsFollowTheScopeOfTheToken() {
        QFETCH(QString, scope);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        QCOMPARE(names(path, adminToken(scope)), expected);
    }

    void unknownTokensSeeEverything() {
        // A token the back-end never issued and a missing header are both answered like the plain
        // login, with all three stores of the seed.
        QCOMPARE(names("/Stores", "forged").size(), 3);
        QCOMPARE(names("/Stores", {}).size(), 3);
    }

    void newRecordsLandInTheScope() {
        const QByteArray south = adminToken("regionId=2");
        // The body names no region, so the link to region 2 can only come from the token. The id
        // of 0 stands for a new record, and the real one is read from the answer below.
        const Answer chain = call("POST", "/RetailChain", south, {{"id", 0}, {"name", "Crumbs"}});
        QCOMPARE(chain.status, 200);
        QCOMPARE(names("/RetailChain", south), (QStringList{"FreshMart", "BakeHouse", "Crumbs"}));
        QCOMPARE(names("/RetailChain", adminToken("regionId=1")), QStringList{"FreshMart"});

        const QString crumbs = QString("regionId=2&retailChainId=%1")
                                   .arg(chain.body.toObject().value("id").toInteger());
        // The first token is scoped to the region alone, so a further login is needed to take in
        // the chain just made.
        const QByteArray crumbsToken = adminToken(crumbs);
        QCOMPARE(
            call("POST", "/Stores", crumbsToken, {{"id", 0}, {"name", "Crumbs Giesing"}}).status,
            200);
        QCOMPARE(names("/Stores", crumbsToken), QStringList{"Crumbs Giesing"});
        // The new store shows up for region 2 as well, which proves that it took its region from
        // the token and not just its chain.
        QCOMPARE(
            names("/Stores", adminToken("regionId=2")),
            (QStringList{"FreshMart Munich Station", "BakeHouse Schwabing", "Crumbs Giesing"}));
    }

    // The administrator of the login steps, scoped to a region and a chain, adds regions and
    // chains as on a real back-end; each is listed afterwards.
    void scopedAdministratorAddsRegionsAndChains() {
        const QByteArray north = adminToken("regionId=1&retailChainId=1");
        const Answer region = call("POST", "/Region", north, {{"id", 0}, {"name", "East"}});
        QCOMPARE(region.status, 200);
        // The seed holds regions 1 and 2, so the next id is 3.
        QCOMPARE(region.body.toObject().value("id").toInteger(), 3);
        const Answer chain = call("POST", "/RetailChain", north, {{"id", 0}, {"name", "Crumbs"}});
        QCOMPARE(chain.status, 200);
        // The chain is tied to the token's region and to no other, which is why the list for
        // region 2 further down stays as it was.
        QCOMPARE(chain.body.toObject().value("regionIds").toArray(), QJsonArray{1});
        // East is listed although the token belongs to region 1, as regions are shown whatever the
        // scope.
        QCOMPARE(names("/Region", north), (QStringList{"North", "South", "East"}));
        QCOMPARE(names("/RetailChain", north), (QStringList{"FreshMart", "Crumbs"}));
        QCOMPARE(names("/RetailChain", adminToken("regionId=2")),
                 (QStringList{"FreshMart", "BakeHouse"}));
        // A taken name is still refused.
        QCOMPARE(call("POST", "/Region", north, {{"id", 0}, {"name", "South"}}).status, 400);
    }

    void rewrittenRecordsKeepTheirPlace() {
        const QByteArray north = adminToken("regionId=1&retailChainId=1");
        // The application's bodies carry no links; the stored ones stay.
        QCOMPARE(call("PUT", "/Stores", north, {{"id", 1}, {"name", "FreshMart Altona"}}).status,
                 200);
        QCOMPARE(call("PUT", "/RetailChain", north, {{"id", 1}, {"name", "FreshMart Nord"}}).status,
                 200);
        // The store is found under region 1 and chain 1 only if its links survived a body without
        // them.
        QCOMPARE(names("/Stores", north), QStringList{"FreshMart Altona"});
        // The chain was renamed with a token of region 1 but still belongs to region 2 and still
        // comes first, so neither its links nor its position changed.
        QCOMPARE(names("/RetailChain", adminToken("regionId=2")),
                 (QStringList{"FreshMart Nord", "BakeHouse"}));
    }

    // The ids of these rows exist in the seed but lie outside region 1 with chain 1. Store 3, for
    // instance, is the BakeHouse one in South.
    void recordsOutsideTheScopeAreNotFound_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("rename a store of another chain")
            << QByteArray("PUT") << "/Stores" << QJsonObject{{"id", 3}, {"name", "Taken"}};
        QTest::newRow("delete a store of another region")
            << QByteArray("DELETE") << "/Stores/2" << QJsonObject();
        QTest::newRow("delete a retail chain of another region")
            << QByteArray("DELETE") << "/RetailChain/2" << QJsonObject();
        QTest::newRow("rename a retail chain of another region")
            << QByteArray("PUT") << "/RetailChain" << QJsonObject{{"id", 2}, {"name", "Taken"}};
        QTest::newRow("read the settings of an oven of another store")
            << QByteArray("GET") << "/Ovens/3/settings" << QJsonObject();
        QTest::newRow("delete an oven of another store")
            << QByteArray("DELETE") << "/Ovens/3" << QJsonObject();
    }
    void recordsOutsideTheScopeAreNotFound() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        // Copies taken before the request, straight from the back-end. A list fetched with the
        // scoped token would hide just the records at stake.
        const QJsonArray storesBefore = m_backend->collection("Stores");
        const QJsonArray regionsBefore = m_backend->collection("Region");
        const QJsonArray chainsBefore = m_backend->collection("RetailChain");
        const QJsonArray ovensBefore = m_backend->collection("Ovens");

        const Answer answer = call(method, path, adminToken("regionId=1&retailChainId=1"), body);

        // A record out of scope is answered as if it did not exist, for reading as well as for
        // writing.
        QCOMPARE(answer.status, 404);
        // The arrays compare by content and order, so even a record rewritten in another position
        // would fail.
        QCOMPARE(m_backend->collection("Stores"), storesBefore);
        QCOMPARE(m_backend->collection("Region"), regionsBefore);
        QCOMPARE(m_backend->collection("RetailChain"), chainsBefore);
        QCOMPARE(m_backend->collection("Ovens"), ovensBefore);
    }

    void writesOutsideTheScopeAreRefused() {
        const QByteArray north = adminToken("regionId=1&retailChainId=1");
        // The path is allowed but the body links the new oven to store 3, which is out of scope.
        // Such a link gives 400, whereas addressing an existing record out of scope gives 404.
        const QJsonObject oven{
            {"name", "Stray"}, {"serialNumber", "S-1"}, {"ip", "10.0.0.9"}, {"storeId", 3}};
        QCOMPARE(call("POST", "/Ovens/settings", north, oven).status, 400);
        const QJsonObject store{{"id", 0}, {"name", "Elsewhere"}, {"retailChainId", 2}};
        QCOMPARE(call("POST", "/Stores", north, store).status, 400);
        // The seed holds three ovens and three stores, so unchanged counts show that neither
        // refused record was stored.
        QCOMPARE(m_backend->collection("Ovens").size(), 3);
        QCOMPARE(m_backend->collection("Stores").size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestTokenScope)
#include "tst_token_scope.moc"
