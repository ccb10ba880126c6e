/*
 * Answers, for two kinds of content, with what an oven is sent: the shared menu or the oven's own
 * settings. Each kind gets three handlers built from the same functions, with the kind string
 * choosing the content. The two GET handlers find the oven by the id query parameter and answer
 * 404 when there is none; one returns a list of texts, the other an encoded file. The POST handler
 * decodes a posted file and needs no stored data.
 */
#include "oven_files_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "menu_data.h"
#include "route_answers.h"
#include "usb_file.h"

#include <QJsonDocument>

namespace {
const QString recipeSetKind = QStringLiteral("recipeset");
const QString systemDataKind = QStringLiteral("systemdata");

std::optional<QJsonObject> queriedOven(const FakeBackend& backend, const FakeRequest& request) {
    const std::optional<qint64> id = queryId(request);
    return id ? findById(backend.collection(QStringLiteral("Ovens")), *id) : std::nullopt;
}

// The menu is the same for each oven; settings that are not an object give an empty object.
QJsonObject contentFor(const FakeBackend& backend, const QString& kind, const QJsonObject& oven) {
    return kind == recipeSetKind ? currentMenu(backend) : oven.value("ovenSettings").toObject();
}

// A value that is no object is written as {}, which gives e30=.
QString encoded(const QJsonValue& object) {
    return QString::fromLatin1(
        QJsonDocument(object.toObject()).toJson(QJsonDocument::Compact).toBase64());
}

// A heading text, then one text per recipe (or the settings), each base64 of JSON.
QJsonArray payloadTexts(const FakeBackend& backend, const QString& kind, const QJsonObject& oven) {
    // The heading is plain text: serial number 123 with recipeset gives RECIPESET 123. Three
    // recipes then make four texts in all, settings two.
    QJsonArray texts{kind.toUpper() + ' ' + oven.value("serialNumber").toString()};
    if (kind == recipeSetKind) {
        for (const QJsonValue& recipe : menuRecipes(currentMenu(backend)))
            texts.append(encoded(recipe));
    } else {
        texts.append(encoded(oven.value("ovenSettings")));
    }
    return texts;
}

FakeResponse payload(const FakeBackend& backend, const QString& kind, const FakeRequest& request) {
    const std::optional<QJsonObject> oven = queriedOven(backend, request);
    return oven ? FakeResponse::json(200, payloadTexts(backend, kind, *oven)) : notFound();
}

// The file's bytes in base64, as a JSON string.
FakeResponse usbFile(const FakeBackend& backend, const QString& kind, const FakeRequest& request) {
    const std::optional<QJsonObject> oven = queriedOven(backend, request);
    if (!oven)
        return notFound();
    const QByteArray file = UsbFile::encode(kind, QString::fromLatin1(UsbFile::demoPassword),
                                            contentFor(backend, kind, *oven));
    return FakeResponse::json(200, QString::fromLatin1(file.toBase64()));
}

FakeResponse decodedUsbFile(const QString& kind, const FakeRequest& request) {
    const std::optional<QJsonValue> body = jsonBody(request);
    // The file arrives as a JSON string, the form in which usbFile returns it.
    if (!body || !body->isString())
        return invalidData();
    UsbFile::Failure failure = UsbFile::Failure::None;
    const std::optional<QJsonObject> content = UsbFile::decode(
        QByteArray::fromBase64(body->toString().toLatin1()), kind,
        request.queryValue(QStringLiteral("password")).value_or(QString()), &failure);
    // Tested before the content, so a wrong password gets its own code rather than INVALIDFILE.
    if (failure == UsbFile::Failure::WrongPassword)
        return errorAnswer(400, QStringLiteral("INVALIDPASSWORD"));
    return content ? FakeResponse::json(200, *content)
                   : errorAnswer(400, QStringLiteral("INVALIDFILE"));
}

void addKind(FakeBackend& backend, const QString& kind, const QString& payloadPath,
             const QString& usbPath) {
    // The kind is copied into the handlers, but the backend is held by reference and must outlive
    // them.
    backend.addRoute("GET", payloadPath, [&backend, kind](const FakeRequest& request) {
        return payload(backend, kind, request);
    });
    backend.addRoute("GET", usbPath, [&backend, kind](const FakeRequest& request) {
        return usbFile(backend, kind, request);
    });
    backend.addRoute("POST", usbPath,
                     [kind](const FakeRequest& request) { return decodedUsbFile(kind, request); });
}
} // namespace

void addOvenFilesRoutes(FakeBackend& backend) {
    addKind(backend, recipeSetKind, "/Ovens/recipesetpayload", "/Ovens/usbrecipeset");
    addKind(backend, systemDataKind, "/Ovens/systemdatapayload", "/Ovens/usbsystemdata");
}
