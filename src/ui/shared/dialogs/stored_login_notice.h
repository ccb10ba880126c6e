#pragma once

class QWidget;

// A log-out that could not remove the saved login from the local file says so: the login may
// be restored at the next start, which the user must know on a shared computer.
class StoredLoginNotice {
public:
    // Nothing when the login was forgotten; otherwise an error over context's window, which
    // outlives the page that logged out.
    static void showUnlessForgotten(QWidget* context, bool forgotten);
};
