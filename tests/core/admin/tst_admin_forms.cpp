/*
 * Checks the rules of the admin forms on plain values, with no back-end and no widgets. A slot
 * ending in _data fills a table, and Qt Test calls the slot of the same name once for each row.
 * The rows for users and ovens start from an input that passes and change it, so a failing row
 * points at the rule it broke. The other tests turn form input into the records to send and map
 * back-end error codes to the text shown.
 */
#include "tst_admin_forms.h"

#include "core/data/models/region/region.h"
#include "core/data/models/store/store.h"
#include "core/features/system_settings/utils/oven_form_check.h"
#include "core/features/users/utils/user_form_check.h"
#include "core/shared/forms/address_form.h"

#include <QTest>

using UserError = std::optional<UserFormInput::Error>;
using OvenError = std::optional<OvenFormInput::Error>;
// QTest::addColumn and QFETCH carry values as meta types, so the form types and their optional
// errors are declared as such.
Q_DECLARE_METATYPE(UserFormInput)
Q_DECLARE_METATYPE(UserError)
Q_DECLARE_METATYPE(OvenFormInput)
Q_DECLARE_METATYPE(OvenError)

namespace {
// Passes all user checks. storeNeeded is set by hand and not worked out from the role, so that a
// row can change it alone.
UserFormInput validUser() {
    return UserFormInput{
        .userName = "anna", .password = "secret", .roleId = 4, .storeId = 3, .storeNeeded = true};
}

// Name and serial number have three characters, the shortest that pass: the rows with two are
// refused.
OvenFormInput validOven() {
    return OvenFormInput{.name = "Bar",
                         .ip = "10.0.0.1",
                         .serialNumber = "KMV",
                         .storeId = 1,
                         .installationDate = QDateTime(QDate(2024, 1, 2), QTime(3, 4))};
}
} // namespace

void TestAdminForms::userFormChecks_data() {
    QTest::addColumn<UserFormInput>("input");
    QTest::addColumn<UserError>("expected");
    using E = UserFormInput::Error;
    // Each call changes a fresh copy, so no row sees the change of another.
    auto with = [](auto change) {
        UserFormInput input = validUser();
        change(input);
        return input;
    };
    QTest::newRow("valid") << validUser() << UserError();
    // Three characters are refused and the four blanks of the next row pass, so the limit is four
    // and blanks count like letters.
    QTest::newRow("name of 3") << with([](auto& i) { i.userName = "ann"; })
                               << UserError(E::UserName);
    QTest::newRow("name of 4 blanks") << with([](auto& i) { i.userName = "    "; }) << UserError();
    QTest::newRow("password of 5")
        << with([](auto& i) { i.password = "12345"; }) << UserError(E::Password);
    // Both fields are wrong here, and only the first in the order of the checks is reported.
    QTest::newRow("name checked before password") << with([](auto& i) {
        i.userName = "a";
        i.password = "";
    }) << UserError(E::UserName);
    QTest::newRow("no role") << with([](auto& i) { i.roleId.reset(); }) << UserError(E::Role);
    QTest::newRow("store needed, none chosen")
        << with([](auto& i) { i.storeId.reset(); }) << UserError(E::Store);
    // The 0 an account without store is sent with, as a refused save reopens it.
    QTest::newRow("store needed, store 0 kept from before")
        << with([](auto& i) { i.storeId = 0; }) << UserError(E::Store);
    QTest::newRow("store needed, negative id from the back-end")
        << with([](auto& i) { i.storeId = -3; }) << UserError(E::Store);
    // The same missing store that is an error above passes once the role needs none.
    QTest::newRow("store not needed, none chosen") << with([](auto& i) {
        i.storeId.reset();
        i.storeNeeded = false;
    }) << UserError();
}

// An empty optional stands for input without error.
void TestAdminForms::userFormChecks() {
    QFETCH(UserFormInput, input);
    QFETCH(UserError, expected);
    QCOMPARE(input.firstError(), expected);
}

// Follows an account from role to record: the role decides whether a store is needed, and that
// decides which store id is sent.
void TestAdminForms::userFormBuildsTheAccountToSend() {
    UserFormInput input = validUser();
    input.roleId = 2;
    // storeNeeded is a plain field that does not follow roleId, so it has to be set again after
    // the role changed.
    input.storeNeeded = UserFormInput::roleNeedsStore(input.roleId);
    QVERIFY(!input.storeNeeded);
    QVERIFY(UserFormInput::roleNeedsStore(4));
    QVERIFY(UserFormInput::roleNeedsStore(5));
    QVERIFY(!UserFormInput::roleNeedsStore(std::nullopt));

    const User user = input.toUser(12);
    QCOMPARE(user.id, 12);
    QCOMPARE(user.userRoleId, 2);
    // A store chosen before the role changed is not sent.
    QCOMPARE(user.storeId, std::optional<qint64>(0));
    // The permissions are sent as an empty text, while the role object is left out altogether; the
    // role travels as its id.
    QCOMPARE(user.permissions, QString(""));
    QCOMPARE(user.password, QString("secret"));
    QCOMPARE(user.userRole, std::nullopt);
    QCOMPARE(validUser().toUser(0).storeId, std::optional<qint64>(3));
}

// An address has exactly four parts of one to three digits, each at most 255, with nothing around
// them. Leading zeros pass while the part stays within three digits: "001" is fine, "0004" is not,
// although its value is 4.
void TestAdminForms::ovenIpv4Check_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("valid");
    QTest::newRow("leading zeros") << "192.168.001.010" << true;
    QTest::newRow("zeros") << "0.0.0.0" << true;
    QTest::newRow("top") << "255.255.255.255" << true;
    QTest::newRow("256") << "256.1.1.1" << false;
    QTest::newRow("three parts") << "1.2.3" << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false;
    QTest::newRow("blank before") << " 1.2.3.4" << false;
    QTest::newRow("blank after") << "1.2.3.4 " << false;
    // In many regular expressions $ also matches before a final line break, so this row demands
    // that the whole text is compared.
    QTest::newRow("line break after") << "1.2.3.4\n" << false;
    QTest::newRow("four digits") << "1.2.3.0004" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAdminForms::ovenIpv4Check() {
    QFETCH(QString, ip);
    QFETCH(bool, valid);
    QCOMPARE(OvenFormInput::isIpv4(ip), valid);
}

// One row for each field that can be wrong, then one with two wrong fields, where the name is
// reported before the store.
void TestAdminForms::ovenFormChecks_data() {
    QTest::addColumn<OvenFormInput>("input");
    QTest::addColumn<OvenError>("expected");
    using E = OvenFormInput::Error;
    auto with = [](auto change) {
        OvenFormInput input = validOven();
        change(input);
        return input;
    };
    QTest::newRow("valid") << validOven() << OvenError();
    QTest::newRow("name of 2") << with([](auto& i) { i.name = "ab"; }) << OvenError(E::Description);
    QTest::newRow("bad ip") << with([](auto& i) { i.ip = "1.2.3"; }) << OvenError(E::Ip);
    QTest::newRow("serial of 2") << with([](auto& i) { i.serialNumber = "K1"; })
                                 << OvenError(E::SerialNumber);
    QTest::newRow("no store") << with([](auto& i) { i.storeId.reset(); }) << OvenError(E::Store);
    QTest::newRow("name first") << with([](auto& i) {
        i.name = "";
        i.storeId.reset();
    }) << OvenError(E::Description);
}

void TestAdminForms::ovenFormChecks() {
    QFETCH(OvenFormInput, input);
    QFETCH(OvenError, expected);
    QCOMPARE(input.firstError(), expected);
}

// The name needs three characters, counted without trimming: " a " and three blanks pass, "ab"
// does not.
void TestAdminForms::addressFormNameAndRecord() {
    AddressFormInput input{" a ", "", "Kiel", "24103", "Hafen 1"};
    QVERIFY(input.hasValidName());
    input.name = "ab";
    QVERIFY(!input.hasValidName());
    input.name = "   ";
    QVERIFY(input.hasValidName());

    // The blanks reach the record as typed, and the id is the one passed in, not a part of the
    // form.
    const auto region = input.toRecord<Region>(5);
    QCOMPARE(region, (Region{.id = 5,
                             .name = "   ",
                             .country = "",
                             .city = "Kiel",
                             .zipCode = "24103",
                             .address = "Hafen 1"}));
    // The form has no field for these two names of a store, so the record carries "-" in their
    // place.
    const auto store = input.toRecord<Store>(0);
    QCOMPARE(store.storeName, QString("-"));
    QCOMPARE(store.retailChainName, QString("-"));
    QCOMPARE(AddressFormInput::of(store).city, QString("Kiel"));
}

// Both listed codes are replaced by the given text. Other messages pass through unchanged, and no
// message stays no message instead of becoming an empty one.
void TestAdminForms::backendErrorTranslation_data() {
    QTest::addColumn<std::optional<QString>>("message");
    QTest::addColumn<std::optional<QString>>("shown");
    QTest::newRow("known code") << std::optional<QString>("INVALIDDATA")
                                << std::optional<QString>("unique!");
    QTest::newRow("second code") << std::optional<QString>("NODATAFOUND")
                                 << std::optional<QString>("unique!");
    QTest::newRow("other text") << std::optional<QString>("Connection refused")
                                << std::optional<QString>("Connection refused");
    QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
}

void TestAdminForms::backendErrorTranslation() {
    QFETCH(std::optional<QString>, message);
    QFETCH(std::optional<QString>, shown);
    QCOMPARE(translatedBackendError(message, {"INVALIDDATA", "NODATAFOUND"}, "unique!"), shown);
}
