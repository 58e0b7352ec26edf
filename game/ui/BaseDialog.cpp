#include "ui/BaseDialog.h"

void BaseDialog::UpdatePos() {
    // Placing needs the main camera's projection, which comes with the dialog kinds; until
    // then a dialog stays where it was put.
}
