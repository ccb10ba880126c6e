#pragma once

#include <QWidget>

class ImageButton;
class QFrame;
class QVBoxLayout;

// What both login layouts show: the login picture and the panel of the steps. The language
// button and the step view are the view's; each layout takes them in when it is chosen.
class LoginLayout : public QWidget {
    Q_OBJECT
public:
    // Places both where this layout shows them, taking them from the other layout.
    virtual void adopt(QWidget* languageButton, QWidget* stepView) = 0;

    ImageButton* picture() const { return m_picture; }
    QFrame* panel() const { return m_panel; }

protected:
    LoginLayout(int panelPadding, QWidget* parent);

    QVBoxLayout* panelContent() const { return m_panelContent; }
    // Puts the step view last in the panel, over all the space left there.
    void adoptStepView(QWidget* stepView);

private:
    ImageButton* m_picture;
    QFrame* m_panel;
    QVBoxLayout* m_panelContent;
};
