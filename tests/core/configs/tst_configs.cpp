#include "core/configs/config_production.h"
#include "core/configs/environment_config.h"
#include "core/data/endpoints/endpoints_mapper.h"
#include "core/foundation/service_registry.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <limits>

using Member = std::function<QString(const EndpointsMapper&)>;
Q_DECLARE_METATYPE(Member)

namespace {

const QString builtInApiBase = ConfigProduction().apiBaseUrl();
constexpr qint64 largeId = qint64(1) << 32 | 3;

void registerEnvironment(const QByteArray& text) {
    const auto config = EnvironmentConfig::parse(text, "test");
    QVERIFY2(config.ok(), qPrintable(config.error));
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
}
} // namespace

class TestConfigs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_environment;

    QString writeAsset(const QByteArray& content) {
        const QString folder = m_environment->home() + "/assets";
        QDir().mkpath(folder + "/env");
        QFile file(folder + "/" + EnvironmentConfig::assetPath);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return folder;
    }

private slots:
    void init() {
        m_environment = std::make_unique<TestEnvironment>();
        ServiceRegistry::instance().clear();
        ServiceRegistry::instance().registerSingleton<AppConfig>(
            std::make_shared<ConfigProduction>());
    }

    void cleanup() {
        ServiceRegistry::instance().clear();
        m_environment.reset();
    }

    void readsKeyValueLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "<none>" when the key is not there
        QTest::newRow("plain") << QByteArray("API_BASE=https://a.example/api\n") << "API_BASE"
                               << "https://a.example/api";
        QTest::newRow("value with =")
            << QByteArray("ENCRYPTION_KEY=ab=cd==012345678\n") << "ENCRYPTION_KEY"
            << "ab=cd==012345678";
        QTest::newRow("comments and blank lines")
            << QByteArray("# note\n\n   \nENCRYPTION_IV=0123456789abcdef\n# ENCRYPTION_IV=x\n")
            << "ENCRYPTION_IV"
            << "0123456789abcdef";
        QTest::newRow("blanks around") << QByteArray("  KEY =  value  \n") << "KEY"
                                       << "value";
        QTest::newRow("quoted") << QByteArray("KEY=\" spaced \"\n") << "KEY"
                                << " spaced ";
        QTest::newRow("windows line ends") << QByteArray("A=1\r\nKEY=two\r\n") << "KEY"
                                           << "two";
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFKEY=v") << "KEY"
                                         << "v";
        QTest::newRow("empty value") << QByteArray("API_BASE=\n") << "API_BASE"
                                     << "";
        QTest::newRow("missing key") << QByteArray("A=1\n") << "KEY"
                                     << "<none>";
        QTest::newRow("commented key") << QByteArray("#KEY=1\n") << "KEY"
                                       << "<none>";
    }

    void readsKeyValueLines() {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const auto config = EnvironmentConfig::parse(text, "test");
        QVERIFY2(config.ok(), qPrintable(config.error));
        QCOMPARE(config.value->value(key).value_or("<none>"), expected);
    }

    void malformedLineFails_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("no =") << QByteArray("A=1\njust words\n")
                              << "test line 2: expected KEY=VALUE";
        QTest::newRow("no key") << QByteArray("=value\n") << "test line 1: expected KEY=VALUE";
    }

    void malformedLineFails() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const auto config = EnvironmentConfig::parse(text, "test");
        QVERIFY(!config.ok());
        QCOMPARE(config.error, error);
    }

    void exportKeyLengths_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error"); // empty: the file is taken
        const QByteArray iv = "ENCRYPTION_IV=0123456789abcdef\n";
        QTest::newRow("AES-128 key")
            << "ENCRYPTION_KEY=" + QByteArray(16, 'k') + "\n" + iv << QString();
        QTest::newRow("AES-192 key")
            << "ENCRYPTION_KEY=" + QByteArray(24, 'k') + "\n" + iv << QString();
        QTest::newRow("AES-256 key")
            << "ENCRYPTION_KEY=" + QByteArray(32, 'k') + "\n" + iv << QString();
        // Counted in UTF-8 bytes, as the cipher takes them: eight two-byte letters.
        QTest::newRow("16 bytes in 8 letters")
            << "ENCRYPTION_KEY=" + QString(8, QChar(0xE4)).toUtf8() + "\n" + iv << QString();
        QTest::newRow("empty values count as missing")
            << QByteArray("ENCRYPTION_KEY=\nENCRYPTION_IV=\n") << QString();
        QTest::newRow("key of 15 bytes")
            << "ENCRYPTION_KEY=" + QByteArray(15, 'k') + "\n" + iv
            << "The configuration file test holds an ENCRYPTION_KEY of 15 bytes: it needs 16, 24 "
               "or 32";
        QTest::newRow("key of 33 bytes")
            << "ENCRYPTION_KEY=" + QByteArray(33, 'k') + "\n" + iv
            << "The configuration file test holds an ENCRYPTION_KEY of 33 bytes: it needs 16, 24 "
               "or 32";
        QTest::newRow("16 letters in 32 bytes")
            << "ENCRYPTION_KEY=" + QString(16, QChar(0xE4)).toUtf8() + "\n" + iv << QString();
        QTest::newRow("16 letters in 17 bytes")
            << "ENCRYPTION_KEY=" + QString(15, 'k').toUtf8() + QString(QChar(0xE4)).toUtf8() +
                   "\n" + iv
            << "The configuration file test holds an ENCRYPTION_KEY of 17 bytes: it needs 16, 24 "
               "or 32";
        QTest::newRow("IV of 15 bytes")
            << "ENCRYPTION_KEY=" + QByteArray(32, 'k') + "\nENCRYPTION_IV=" + QByteArray(15, 'i')
            << "The configuration file test holds an ENCRYPTION_IV of 15 bytes: it needs 16";
        QTest::newRow("IV of 32 bytes")
            << "ENCRYPTION_IV=" + QByteArray(32, 'i')
            << "The configuration file test holds an ENCRYPTION_IV of 32 bytes: it needs 16";
    }

    void exportKeyLengths() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const auto config = EnvironmentConfig::parse(text, "test");
        QCOMPARE(config.error, error);
        // The values are secrets: the error names the variable and the length only.
        QVERIFY(!config.error.contains("kkk") && !config.error.contains("iii"));
    }

    void loadsTheAssetFromAFolder() {
        const QString folder =
            writeAsset("ENCRYPTION_KEY=0123456789abcdef\nENCRYPTION_IV=fedcba9876543210\n");
        const auto config = EnvironmentConfig::loadFromFolder(folder);
        QVERIFY2(config.ok(), qPrintable(config.error));
        QCOMPARE(config.value->value("ENCRYPTION_IV"), std::optional<QString>("fedcba9876543210"));
    }

    void missingAssetFails() {
        const QString folder = m_environment->home() + "/nowhere";
        const auto config = EnvironmentConfig::loadFromFolder(folder);
        QVERIFY(!config.ok());
        QCOMPARE(config.error,
                 QString("The configuration file %1/env/.env.production is missing").arg(folder));
    }

    void unreadableAssetFails() {
        // A folder in the file's place cannot be read, whoever runs the test.
        const QString folder = m_environment->home() + "/assets";
        const QString path = folder + "/" + EnvironmentConfig::assetPath;
        QVERIFY(QDir().mkpath(path));
        const auto config = EnvironmentConfig::loadFromFolder(folder);
        QVERIFY(!config.ok());
        QVERIFY2(
            config.error.startsWith(QString("The configuration file %1 cannot be read").arg(path)),
            qPrintable(config.error));
    }

    void registeredValues() {
        const auto notLoaded =
            EnvironmentConfig::registeredValue(EnvironmentConfig::encryptionKeyName);
        QCOMPARE(notLoaded.error, QString("The configuration env/.env.production is not loaded"));
        registerEnvironment("ENCRYPTION_KEY=0123456789abcdef0123456789abcdef\nENCRYPTION_IV=\n");
        const auto key = EnvironmentConfig::registeredValue(EnvironmentConfig::encryptionKeyName);
        QCOMPARE(key.value, std::optional<QString>("0123456789abcdef0123456789abcdef"));
        const auto emptyIv =
            EnvironmentConfig::registeredValue(EnvironmentConfig::encryptionIvName);
        QCOMPARE(emptyIv.error, QString("The configuration key ENCRYPTION_IV is missing in test"));
        const auto missing = EnvironmentConfig::registeredValue("OTHER");
        QVERIFY(!missing.ok());
        QVERIFY(!missing.error.contains("0123456789abcdef"));
    }

    void apiBase_data() {
        QTest::addColumn<QByteArray>("environment"); // "<none>": nothing registered
        QTest::addColumn<QString>("expected");
        QTest::newRow("no environment") << QByteArray("<none>") << builtInApiBase;
        QTest::newRow("API_BASE absent")
            << QByteArray("ENCRYPTION_KEY=0123456789abcdef\n") << builtInApiBase;
        QTest::newRow("API_BASE empty") << QByteArray("API_BASE=\n") << builtInApiBase;
        QTest::newRow("API_BASE set")
            << QByteArray("API_BASE=http://127.0.0.1:8080/api\n") << "http://127.0.0.1:8080/api";
    }

    void apiBase() {
        QFETCH(QByteArray, environment);
        QFETCH(QString, expected);
        if (environment != "<none>")
            registerEnvironment(environment);
        const EndpointsMapper endpoints;
        QCOMPARE(endpoints.api(), expected);
        QCOMPARE(endpoints.ovens(), expected + "/Ovens");
    }

    void apiBaseForms_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("base");
        QTest::newRow("plain") << "https://a.example/api"
                               << "https://a.example/api";
        QTest::newRow("trailing slash") << "https://a.example/api/"
                                        << "https://a.example/api";
        QTest::newRow("several slashes") << "https://a.example/api///"
                                         << "https://a.example/api";
        QTest::newRow("host only with slash") << "https://a.example/"
                                              << "https://a.example";
        QTest::newRow("port and slash") << "https://a.example:8443/v2/api/"
                                        << "https://a.example:8443/v2/api";
        QTest::newRow("quoted with slash") << "\"https://a.example/api/\""
                                           << "https://a.example/api";
        QTest::newRow("loopback plain HTTP") << "http://127.0.0.1:8080/api/"
                                             << "http://127.0.0.1:8080/api";
        QTest::newRow("localhost") << "http://localhost:5000/api"
                                   << "http://localhost:5000/api";
    }

    void apiBaseForms() {
        QFETCH(QString, value);
        QFETCH(QString, base);
        registerEnvironment("API_BASE=" + value.toUtf8() + "\n");
        const EndpointsMapper endpoints;
        QCOMPARE(endpoints.api(), base);
        QCOMPARE(endpoints.ovens(), base + "/Ovens");
        QCOMPARE(endpoints.storesId(4), base + "/Stores/4");
    }

    void malformedApiBaseFails_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown"); // the value as the error names it
        QTest::addColumn<QString>("reason");
        const QString incomplete = "The address is not a complete web address";
        QTest::newRow("words") << "the back-end"
                               << "the back-end" << incomplete;
        QTest::newRow("no host") << "https://"
                                 << "https://" << incomplete;
        QTest::newRow("only a slash") << "/"
                                      << "/" << incomplete;
        QTest::newRow("path only") << "/api"
                                   << "/api" << incomplete;
        QTest::newRow("blank in the host") << "https://a example/api"
                                           << "https://a example/api" << incomplete;
        QTest::newRow("other scheme")
            << "ftp://a.example/api"
            << "ftp://a.example/api"
            << "Refused to send to a \"ftp\" address: only HTTPS is allowed";
        QTest::newRow("plain HTTP to another computer")
            << "http://a.example/api"
            << "http://a.example/api"
            << "Refused to send over plain HTTP to a.example: only HTTPS is allowed except to "
               "this computer";
        QTest::newRow("query") << "https://a.example/api?x=1"
                               << "https://a.example/api?x=1"
                               << "a base address holds no query and no fragment";
        QTest::newRow("fragment") << "https://a.example/api#top"
                                  << "https://a.example/api#top"
                                  << "a base address holds no query and no fragment";
        QTest::newRow("password") << "https://anna:geheim@a.example/api"
                                  << "https://anna@a.example/api"
                                  << "a base address holds no user name or password";
    }

    void malformedApiBaseFails() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        const QString folder =
            writeAsset("ENCRYPTION_KEY=0123456789abcdef\nAPI_BASE=" + value.toUtf8() + "\n");
        const auto config = EnvironmentConfig::loadFromFolder(folder);
        QVERIFY(!config.ok());
        QCOMPARE(config.error,
                 QString("The configuration file %1/env/.env.production holds a malformed "
                         "API_BASE \"%2\": %3")
                     .arg(folder, shown, reason));
    }

    void builtInConfiguration() {
        const ConfigProduction config;
        QVERIFY(builtInApiBase.startsWith("https://") && builtInApiBase.endsWith("/api"));
        const SupportUrls urls = config.supportUrls();
        for (const QUrl& url :
             {urls.questions, urls.howTo, urls.contact, urls.catalogue, urls.accessRequest}) {
            QVERIFY(url.isValid());
            QCOMPARE(url.scheme(), QString("https"));
        }
        QVERIFY(urls.catalogue.path().endsWith(".pdf"));
    }

    void loginAdminQuery_data() {
        QTest::addColumn<std::optional<qint64>>("regionId");
        QTest::addColumn<std::optional<qint64>>("retailChainId");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("region only") << std::optional<qint64>(3) << std::optional<qint64>()
                                     << "/Users/adminlogin?regionId=3";
        QTest::newRow("retail chain only") << std::optional<qint64>() << std::optional<qint64>(7)
                                           << "/Users/adminlogin?retailChainId=7";
        QTest::newRow("both") << std::optional<qint64>(3) << std::optional<qint64>(7)
                              << "/Users/adminlogin?regionId=3&retailChainId=7";
        QTest::newRow("neither") << std::optional<qint64>() << std::optional<qint64>()
                                 << "/Users/adminlogin?";
        QTest::newRow("beyond 32 bits")
            << std::optional<qint64>(largeId) << std::optional<qint64>(largeId + 1)
            << "/Users/adminlogin?regionId=4294967299&retailChainId=4294967300";
    }

    void loginAdminQuery() {
        QFETCH(std::optional<qint64>, regionId);
        QFETCH(std::optional<qint64>, retailChainId);
        QFETCH(QString, suffix);
        QCOMPARE(EndpointsMapper().loginAdmin(regionId, retailChainId), builtInApiBase + suffix);
    }

    void everyAddress_data() {
        QTest::addColumn<Member>("member");
        QTest::addColumn<QString>("suffix");
        const auto row = [](const char* name, Member member, const char* suffix) {
            QTest::newRow(name) << member << QString(suffix);
        };
        row("api", &EndpointsMapper::api, "");
        row("login", &EndpointsMapper::login, "/Users/login");
        row("users", &EndpointsMapper::users, "/Users");
        row(
            "usersId", [](auto& e) { return e.usersId(12); }, "/Users/12");
        row("userRoles", &EndpointsMapper::userRoles, "/UserRoles");
        row("stores", &EndpointsMapper::stores, "/Stores");
        row(
            "storesId", [](auto& e) { return e.storesId(4); }, "/Stores/4");
        row("region", &EndpointsMapper::region, "/Region");
        row(
            "regionId", [](auto& e) { return e.regionId(-1); }, "/Region/-1");
        row("retailChains", &EndpointsMapper::retailChains, "/RetailChain");
        row(
            "retailChainsId", [](auto& e) { return e.retailChainsId(2); }, "/RetailChain/2");
        row("ovens", &EndpointsMapper::ovens, "/Ovens");
        row(
            "ovensId", [](auto& e) { return e.ovensId(9); }, "/Ovens/9");
        row(
            "ovenSettingsById", [](auto& e) { return e.ovenSettingsById(9); }, "/Ovens/9/settings");
        row("ovensSettings", &EndpointsMapper::ovensSettings, "/Ovens/settings");
        row("ovenRecipeSet", &EndpointsMapper::ovenRecipeSet, "/Ovens/recipesetpayload");
        row("ovenSettingsByIdForTransfer", &EndpointsMapper::ovenSettingsByIdForTransfer,
            "/Ovens/systemdatapayload");
        row("ovenRecipeSetUsb", &EndpointsMapper::ovenRecipeSetUsb, "/Ovens/usbrecipeset");
        row("ovenSettingsByIdForFileSave", &EndpointsMapper::ovenSettingsByIdForFileSave,
            "/Ovens/usbsystemdata");
        row(
            "ovenUsbRecipesetWithPassword",
            [](auto& e) { return e.ovenUsbRecipesetWithPassword("a+b&c#d e"); },
            "/Ovens/usbrecipeset?password=a%2Bb%26c%23d%20e");
        row(
            "ovenUsbSettingsWithPassword",
            [](auto& e) { return e.ovenUsbSettingsWithPassword("p=1/2"); },
            "/Ovens/usbsystemdata?password=p%3D1%2F2");
        row("recipes", &EndpointsMapper::recipes, "/Recipes");
        row("recipesGetAll", &EndpointsMapper::recipesGetAll, "/Recipes/complete");
        row("recipesHierarchy", &EndpointsMapper::recipesHierarchy, "/Recipes/hierarchy");
        row("recipeListHistory", &EndpointsMapper::recipeListHistory, "/RecipeListHistory");
        row(
            "recipeListHistoryById", [](auto& e) { return e.recipeListHistoryById(31); },
            "/RecipeListHistory/31");
        row("userEvents", &EndpointsMapper::userEvents, "/Events");
        row("userEventsDashboardExport", &EndpointsMapper::userEventsDashboardExport,
            "/Events/export");
        // Ids are 64-bit: beyond 32 bits and beyond the 53 bits a JSON double holds exactly.
        row(
            "usersId beyond 32 bits", [](auto& e) { return e.usersId(largeId); },
            "/Users/4294967299");
        row(
            "ovensId beyond 53 bits", [](auto& e) { return e.ovensId(9007199254740993); },
            "/Ovens/9007199254740993");
        row(
            "ovenSettingsById beyond 32 bits", [](auto& e) { return e.ovenSettingsById(largeId); },
            "/Ovens/4294967299/settings");
        row(
            "recipeListHistoryById largest",
            [](auto& e) { return e.recipeListHistoryById(std::numeric_limits<qint64>::max()); },
            "/RecipeListHistory/9223372036854775807");
    }

    void everyAddress() {
        QFETCH(Member, member);
        QFETCH(QString, suffix);
        registerEnvironment("API_BASE=https://backend.example.org/api\n");
        QCOMPARE(member(EndpointsMapper()), "https://backend.example.org/api" + suffix);
    }
};

QTEST_GUILESS_MAIN(TestConfigs)
#include "tst_configs.moc"
