#pragma once

class LineClampLabel;
class QWidget;

// The refusal line of an administration form: in the error colour, as wide as the window the
// dialog opens over allows (150 on a phone, 350 otherwise). parent is the form's dialog.
void styleFormErrorLabel(LineClampLabel* label, QWidget* parent);
