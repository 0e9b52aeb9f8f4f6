// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// tallix-view-demo [PAPER]: the tape view alone in a window, with a sample tape, for trying keys, mouse
// and drag and drop by hand (or by xdotool under Xvfb). PAPER is 355 gray, 356 yellow, 357 white or
// 358 none. Settings live in a temporary folder.
#include "viewfixture.h"

#include <QMainWindow>

int main(int argc, char **argv)
{
    using namespace tallix;
    test::prepareEnvironment(false); // a real window on the display
    QApplication app(argc, argv);
    test::ViewEnvironment environment;
    environment.config().paperBackgroundResId = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 356;
    CTallixDoc document;
    document.tape().setText(u"Household, March\n+ 1250 rent\n+ 84.30 electricity\n- 45 refund\n---------------\n"
                            u"+ 0\n+ 19%\n---------------\n+ 0 = Spent\n\nRate = 7.5\n+ Spent\n* Rate\n");
    document.core().afterChange();
    QMainWindow window;
    auto *view = new CTallixView(&document, nullptr, &window);
    window.setCentralWidget(view);
    window.resize(640, 480);
    window.show();
    view->setFocus();
    return QApplication::exec();
}
