#pragma once

#include <QList>

class AuthCubit;
class EditableFeature;

// What the log-in and log-out flows need of the application-wide holders, so that they reach
// the other features' holders without knowing them. The application scope provides it.
class AuthenticationScope {
public:
    virtual ~AuthenticationScope() = default;

    virtual AuthCubit* authCubit() = 0;
    // The holders that the reset for the next user puts back, in reset order; looking them up
    // creates the ones nobody has used yet.
    virtual QList<EditableFeature*> editableFeatures() = 0;

protected:
    AuthenticationScope() = default;
    AuthenticationScope(const AuthenticationScope&) = default;
    AuthenticationScope& operator=(const AuthenticationScope&) = default;
};
