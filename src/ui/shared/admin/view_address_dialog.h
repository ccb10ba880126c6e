#pragma once

#include "core/shared/forms/address_form.h"
#include "ui/shared/dialogs/titled_dialog.h"

#include <QCoro/QCoroTask>

class QLabel;

// The read-only address of a region, retail chain or store: country and city, address, zip
// code, each after its label.
class ViewAddressDialog : public TitledDialog {
    Q_OBJECT
public:
    ViewAddressDialog(const QString& title, const AddressFormInput& shown, QWidget* parent);

    // The title is the page's: the translated word on the regions and retail-chain pages, the
    // fixed English "Address" on the stores page.
    static QCoro::Task<> show(QWidget* context, QString title, AddressFormInput shown);

    QLabel* body() const { return m_body; }

private:
    QLabel* m_body;
};
