#pragma once

// A state holder that the log-in and log-out flows put back into a state fit for the next
// user, so that nothing one user unlocked or loaded stays for another.
class EditableFeature {
public:
    virtual ~EditableFeature() = default;

    virtual void resetEditing() = 0;

protected:
    EditableFeature() = default;
    EditableFeature(const EditableFeature&) = default;
    EditableFeature& operator=(const EditableFeature&) = default;
};
