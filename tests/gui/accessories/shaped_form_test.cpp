/*
 * Checks how a picture becomes a window outline, and how TBMShapedForm guards and drags the form
 * it sits on. The colour of the bottom-left pixel is cut out of the picture and what remains is
 * the region. The splash and about windows are then checked for their product texts, and the about
 * box for closing on a click with its sound played once.
 */
#include "gui/splash/TAboutBox.h"
#include "gui/splash/TBMShapedForm.h"
#include "gui/splash/TFormLogo.h"
#include "util/product.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vorteka;
using namespace vorteka::gui;

TEST(ShapedForm, TransparentColourIsTheBottomLeftPixel)
{
    // A 10 x 6 picture with a 2-pixel green border around red, and a green hole inside.
    QImage picture(10, 6, QImage::Format_RGB32);
    picture.fill(Qt::green);
    {
        // The painter lives in its own block so that it has finished with the picture before a
        // pixel is set and the region is read.
        QPainter p(&picture);
        p.fillRect(2, 2, 6, 2, Qt::red);
    }
    picture.setPixelColor(4, 2, Qt::green);
    // The red covers x 2 to 7 and y 2 to 3. The hole at (4, 2) has the border's colour and must be
    // cut too, so the region follows colour, not just the outer edge.
    const QRegion region = TBMShapedForm::regionOf(picture);
    EXPECT_EQ(region.boundingRect(), QRect(2, 2, 6, 2));
    EXPECT_FALSE(region.contains(QPoint(4, 2)));
    EXPECT_TRUE(region.contains(QPoint(5, 2)));
    EXPECT_TRUE(region.contains(QPoint(4, 3)));

    // The bottom-left pixel itself decides: here the whole picture but that colour stays.
    QImage corner(4, 4, QImage::Format_RGB32);
    corner.fill(Qt::blue);
    corner.setPixelColor(0, 3, Qt::white);
    // One white pixel at (0, 3) is removed from 16, which leaves 15 blue ones.
    EXPECT_EQ(TBMShapedForm::regionOf(corner), QRegion(QRect(0, 0, 4, 4)) - QRegion(0, 3, 1, 1));
}

TEST(ShapedForm, OnlyOnePerFormAndOnlyOnAForm)
{
    QWidget form;
    // The form owns the first shape as its parent, so there is no delete. The second attempt must
    // throw from the constructor.
    new TBMShapedForm(&form);
    try {
        new TBMShapedForm(&form);
        FAIL() << "a second one was accepted";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "Please Drop only one TBMShapedForm per Form");
    }
    // A widget with a parent is not a form of its own, so it is refused as well.
    QWidget inner(&form);
    EXPECT_THROW(TBMShapedForm{&inner}, std::logic_error);
}

TEST(ShapedForm, DragsItsFormWithTheLeftButtonAlone)
{
    QWidget form;
    form.resize(100, 100);
    auto *shape = new TBMShapedForm(&form);
    shape->setGeometry(0, 0, 100, 100);
    form.move(50, 50);
    // Left has to be the only button held, with no modifier key: Shift, or the right button held
    // as well, leaves the form in place.
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButtons buttons;
        bool moves;
    } cases[] = {
        {Qt::NoModifier, Qt::LeftButton, true},
        {Qt::ShiftModifier, Qt::LeftButton, false},
        {Qt::NoModifier, Qt::LeftButton | Qt::RightButton, false},
    };
    for (const auto &c : cases) {
        // Taken anew in each round, since the first case moves the form from (50, 50) to (70, 65).
        // The shift is global (80, 75) - (60, 60) = (20, 15).
        const QPoint before = form.pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(60, 60), Qt::LeftButton,
                          c.buttons, c.modifiers);
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 25), QPointF(80, 75), Qt::NoButton, c.buttons,
                         c.modifiers);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 25), QPointF(80, 75), Qt::LeftButton,
                            Qt::NoButton, c.modifiers);
        QCoreApplication::sendEvent(shape, &press);
        QCoreApplication::sendEvent(shape, &move);
        QCoreApplication::sendEvent(shape, &release);
        EXPECT_EQ(form.pos(), c.moves ? before + QPoint(20, 15) : before) << int(c.modifiers);
    }
}

TEST(SplashAndAbout, ShowProductTextsAndTheAboutBoxPlaysItsSound)
{
    TFormLogo splash;
    EXPECT_TRUE(splash.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    const QString version = QStringLiteral("Versione ") + product::version();
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("labVersione"))->text(), version);
    // The plaque's cut colour is cut out: its corner is outside, its middle inside.
    const QRegion outline = splash.findChild<TBMShapedForm *>()->region();
    EXPECT_FALSE(outline.contains(QPoint(0, 0)));
    EXPECT_TRUE(outline.contains(QPoint(220, 130)));

    int sounds = 0;
    TAboutBox about([&] { ++sounds; });
    EXPECT_EQ(about.findChild<QLabel *>(QStringLiteral("Comments"))->text(), product::description());
    // exec() blocks until the dialog closes, so the click is queued beforehand and delivered once
    // the dialog's own event loop runs.
    QTimer::singleShot(0, &about, [&] {
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(200, 120), QPointF(200, 120), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&about, &click);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_EQ(sounds, 1);
}
