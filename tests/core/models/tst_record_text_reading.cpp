#include "fixture_reader.h"

#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_record_reading.h"
#include "core/data/convertors/json_text_value.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/data/models/store/store.h"
#include "core/data/models/user/user.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <optional>

namespace {

// What Qt's parser and the records' QJsonObject reading make of text; none when they refuse it.
template <typename Value>
std::optional<Value> readThroughDocument(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    const QJsonValue root =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    if constexpr (ordered_json::isList<Value>) {
        auto read = readRecordList<typename Value::value_type>(root);
        return read ? std::optional<Value>(*read) : std::nullopt;
    } else {
        auto read = readRecord<Value>(root);
        return read ? std::optional<Value>(*read) : std::nullopt;
    }
}

// "taken" when the text reader took text and gave what the document reading gives, "left"
// when it left text to that reading, otherwise what went wrong. The text is read once with
// room after it, in place, and once without, copied.
using TextCheck = QString (*)(const QByteArray&);

template <typename Value>
QString textReading(const QByteArray& text) {
    QByteArray roomy(text.constData(), text.size());
    roomy.reserve(text.size() + JsonTextValue::padding);
    const QByteArray tight = QByteArray::fromRawData(text.constData(), text.size());
    const std::optional<Value> inPlace = field_list::readJsonText<Value>(roomy);
    const std::optional<Value> copied = field_list::readJsonText<Value>(tight);
    if (inPlace.has_value() != copied.has_value() || (inPlace && !(*inPlace == *copied)))
        return QStringLiteral("read in place and copied differ");
    if (!inPlace)
        return QStringLiteral("left");
    const std::optional<Value> expected = readThroughDocument<Value>(text);
    if (!expected)
        return QStringLiteral("taken, but the document reading refuses it");
    if (!(*expected == *inPlace))
        return QStringLiteral("taken, but read otherwise than the document reading");
    return QStringLiteral("taken");
}

QByteArray indented(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray listOf(const QByteArray& element, int count) {
    QByteArrayList elements;
    for (int index = 0; index < count; ++index)
        elements.append(element);
    return '[' + elements.join(',') + ']';
}

// A category holding a category, depth levels down: two JSON levels each.
QByteArray nestedCategory(int depth) {
    QByteArray text = R"({"id":1,"name":"c","color":"c","categoryLevel":1})";
    for (int level = 0; level < depth; ++level)
        text = R"({"id":1,"name":"c","color":"c","categoryLevel":1,"recipeSubCategories":[)" +
               text + "]}";
    return text;
}

const QByteArray storeJson = R"({"id":1,"name":"A")";
const QByteArray historyJson = R"({"version":"v","timestampUTC":"t","recipeCount":1,
                                "categoryCount":2,"id":)";

} // namespace

Q_DECLARE_METATYPE(TextCheck)

// The text reader either gives exactly what Qt's parser and the QJsonObject reading give or
// leaves the text to them; these cases catch a text it takes and reads otherwise.
class TestRecordTextReading : public QObject {
    Q_OBJECT
private slots:
    void takesWhatTheDocumentReadingGivesOrLeavesIt_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TextCheck>("check");
        QTest::addColumn<QString>("expected");
        addAnswers();
        addTextsAndNumbers();
        addTextsOnlyQtTakes();
        addTextsNoReaderTakes();
    }

    void takesWhatTheDocumentReadingGivesOrLeavesIt() {
        QFETCH(QByteArray, text);
        QFETCH(TextCheck, check);
        QFETCH(QString, expected);
        QCOMPARE(check(text), expected);
    }

private:
    static void addAnswers() {
        const QJsonObject recipe = fixtureObject("recipe.json", "recipe");
        const JsonResult<Recipe> read = Recipe::fromJson(recipe);
        const QByteArray fieldOrder = read ? read->toJsonText() : QByteArray();
        const QJsonObject organisation = fixtureObject("organisation.json");
        const auto taken = QStringLiteral("taken");
        QTest::newRow("recipe in field order") << fieldOrder << &textReading<Recipe> << taken;
        QTest::newRow("recipe with sorted keys, indented")
            << indented(recipe) << &textReading<Recipe> << taken;
        QTest::newRow("recipe list")
            << listOf(fieldOrder, 3) << &textReading<QList<Recipe>> << taken;
        QTest::newRow("empty list") << QByteArray(" [ ]\n") << &textReading<QList<Recipe>> << taken;
        QTest::newRow("menu hierarchy") << indented(fixtureObject("menu.json", "hierarchy"))
                                        << &textReading<menu::RecipeHierarchy> << taken;
        QTest::newRow("history hierarchy") << indented(fixtureObject("history_hierarchy.json"))
                                           << &textReading<history::RecipeHierarchy> << taken;
        QTest::newRow("oven with settings and a date")
            << indented(fixtureObject("oven.json", "oven")) << &textReading<Oven> << taken;
        QTest::newRow("statistics rows with dates")
            << listOf(indented(organisation["dashboardExport"].toObject()), 2)
            << &textReading<QList<DashboardExport>> << taken;
        QTest::newRow("user with a role")
            << indented(organisation["user"].toObject()) << &textReading<User> << taken;
        QTest::newRow("store with its texts left out or null")
            << QByteArray(R"({"id":12.7,"name":"n","country":null})")
            << &textReading<Store> << taken;
        QTest::newRow("recipe with nulls for its optionals")
            << QByteArray(R"({"id":1,"name":"n","number":2,"color":"Blue","transparency":null,
                "recipeSteps":null,"deviceUuid":null,"image":null,"recipeCategory":null})")
            << &textReading<Recipe> << taken;
        QTest::newRow("unknown keys of every kind")
            << QByteArray(R"({"legacy":{"a":[1,2.5,-3e2,true,false,null,"x\u00e9"],"b":{}},
                "id":1,"name":"n","number":2,"color":"c","extra":[[],[{}]],"tiny":1e-310})")
            << &textReading<Recipe> << taken;
        QTest::newRow("categories nested below the reader's depth")
            << nestedCategory(100) << &textReading<history::RecipeCategory> << taken;
    }

    static void addTextsAndNumbers() {
        const auto taken = QStringLiteral("taken");
        QTest::newRow("escapes in texts and keys")
            << QByteArray("{\"i\\u0064\":1,\"name\":\"Bun \\u00e9\\ud83d\\ude00\\n\\t\\\\\\/\\\"\","
                          "\"number\":2,\"color\":\"Gr\\u00fcn\"}")
            << &textReading<Recipe> << taken;
        QTest::newRow("a key given twice, the last wins")
            << storeJson + R"(,"id":2})" << &textReading<Store> << taken;
        QTest::newRow("a key given twice, once escaped, the second null")
            << QByteArray(
                   R"({"id":1,"userName":"u","userRoleId":1,"userRole":{"id":1,"name":"r"},)") +
                   "\"user\\u0052ole\":null}"
            << &textReading<User> << taken;
        QTest::newRow("raw UTF-8 and a NUL escape")
            << QByteArray("{\"id\":1,\"name\":\"Br\xc3\xb6tchen \xf0\x9f\x8d\x9e\\u0000\"}")
            << &textReading<Store> << taken;
        for (const char* number :
             {"2.9", "-2.9", "-0.4", "1e3", "1.0", "-0", "0e-400", "4.9e-324", "9007199254740993",
              "9223372036854775807", "-9223372036854775808", "9.2233720368547748e18"}) {
            QTest::addRow("integer %s", number)
                << historyJson + number + "}" << &textReading<RecipeHistory> << taken;
        }
        for (const char* number : {"9223372036854775808", "1e30", "-1.5e-300"}) {
            QTest::addRow("%s under an unknown key", number)
                << storeJson + ",\"x\":" + number + "}" << &textReading<Store> << taken;
        }
    }

    // Qt's parser is lenient where simdjson is strict; the document reading decides these.
    static void addTextsOnlyQtTakes() {
        const auto left = QStringLiteral("left");
        for (const char* value : {".5", "1.", "\"\\x\"", "\"\\ud800\"", "\"a\x01z\""}) {
            QTest::addRow("%s under an unknown key", value)
                << storeJson + ",\"x\":" + value + "}" << &textReading<Store> << left;
        }
        QTest::newRow("an integer too long for simdjson")
            << storeJson + R"(,"x":123456789012345678901234567890})" << &textReading<Store> << left;
        QTest::newRow("byte order mark")
            << "\xef\xbb\xbf" + storeJson + "}" << &textReading<Store> << left;
        QTest::newRow("categories nested past the reader's depth")
            << nestedCategory(200) << &textReading<history::RecipeCategory> << left;
    }

    // Broken texts and texts that do not fit the record: left to the document reading, which
    // names what is wrong.
    static void addTextsNoReaderTakes() {
        const auto left = QStringLiteral("left");
        for (const char* value : {"[1 2]", "tru", "nul", R"({"a":1,})", "[1,]", "01", "-"}) {
            QTest::addRow("%s under an unknown key", value)
                << storeJson + ",\"x\":" + value + "}" << &textReading<Store> << left;
        }
        // Qt's parser refuses a number that comes out as zero without being written as zero.
        const QByteArray underflowing = "0." + QByteArray(340, '0') + "1";
        for (const QByteArray& number : {QByteArray("1e-400"), underflowing, QByteArray("1e400")}) {
            QTest::addRow("integer %.12s", number.constData())
                << historyJson + number + "}" << &textReading<RecipeHistory> << left;
            QTest::addRow("%.12s under an unknown key", number.constData())
                << storeJson + ",\"x\":" + number + "}" << &textReading<Store> << left;
        }
        for (const char* number : {"9223372036854775808", "-9.3e18", "1e30"}) {
            QTest::addRow("integer %s", number)
                << historyJson + number + "}" << &textReading<RecipeHistory> << left;
        }
        for (const char* after : {"x", "]", "[]", ","}) {
            QTest::addRow("%s after the list", after)
                << "[" + storeJson + "}] " + after << &textReading<QList<Store>> << left;
        }
        for (const char* text : {"", "  ", "null", "5", R"("text")", "[", "{"}) {
            QTest::addRow("not a record list: '%s'", text)
                << QByteArray(text) << &textReading<QList<Store>> << left;
        }
        QTest::newRow("an object for a list")
            << storeJson + "}" << &textReading<QList<Store>> << left;
        QTest::newRow("a number in a list")
            << QByteArray("[1]") << &textReading<QList<Store>> << left;
        QTest::newRow("a text for an integer")
            << QByteArray(R"({"id":"1","name":"A"})") << &textReading<Store> << left;
        QTest::newRow("a required key missing")
            << QByteArray(R"({"id":1})") << &textReading<Store> << left;
        QTest::newRow("a required key null")
            << QByteArray(R"({"id":1,"name":null})") << &textReading<Store> << left;
        QTest::newRow("an array for a nested record")
            << QByteArray(R"({"id":1,"userName":"u","userRoleId":1,"userRole":[]})")
            << &textReading<User> << left;
        QTest::newRow("a date that is no date")
            << QByteArray(R"({"lastErrorTransferDate":"yesterday"})")
            << &textReading<DashboardExport> << left;
        QTest::newRow("an object for a date")
            << QByteArray(R"({"name":"o","serialNumber":"s","ip":"i","installationDate":{}})")
            << &textReading<Oven> << left;
        QTest::newRow("unknown arrays nested past Qt's depth")
            << storeJson + ",\"x\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}"
            << &textReading<Store> << left;
    }
};

QTEST_GUILESS_MAIN(TestRecordTextReading)
#include "tst_record_text_reading.moc"
