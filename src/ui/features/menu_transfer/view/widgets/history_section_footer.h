#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class MenuTransferCubit;
class StyledOutlinedIconButton;

// "Use Revision" at the right, offered while the lock is open and a tree is loaded: the tree
// is saved as the newest menu while the success dialog tells how it goes.
class HistorySectionFooter : public QWidget {
    Q_OBJECT
public:
    explicit HistorySectionFooter(MenuTransferCubit& cubit, QWidget* parent = nullptr);

    StyledOutlinedIconButton* useRevisionButton() const { return m_useRevision; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    QCoro::Task<> useRevision();

    MenuTransferCubit& m_cubit;
    StyledOutlinedIconButton* m_useRevision;
};
