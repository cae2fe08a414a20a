// Compiled with the include path of src/core; the build of this file must fail,
// because the headless layer may not use widgets.
#include <QtWidgets/QWidget>

int probe()
{
    return 0;
}
