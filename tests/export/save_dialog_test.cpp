// ask_with_file_dialog: the real dialog, opened modally and answered as a user would.

#include "export/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "export/export_fixture.h"

namespace exporting {
namespace {

TEST(SaveDialog, OffersTheRequestAndAddsTheDefaultSuffix)
{
    QTemporaryDir dir;
    const QStringList filters{"PNG files (*.png)", "JPEG files (*.jpg)", "TIFF files (*.tif)",
                              "All files (*.*)"};
    QString title, initial, suffix;
    QStringList offered;
    bool save_mode = false, own_widget = false;
    // The callback gets the modal widget when it opens, records what the dialog was given, then
    // types a name and presses Return as a user would.
    testing::ModalAnswerer modal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle();
        suffix = dialog->defaultSuffix();
        offered = dialog->nameFilters();
        save_mode = dialog->acceptMode() == QFileDialog::AcceptSave;
        // The non-native dialog is expected, which is also what gives the test a Qt widget with a
        // fileNameEdit child to type into.
        own_widget = dialog->testOption(QFileDialog::DontUseNativeDialog);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name);
        initial = name->text();
        // Pointing the dialog at the temporary folder makes the accepted file land there.
        dialog->setDirectory(dir.path());
        name->clear();
        QTest::keyClicks(name, "picture");
        QTest::keyClick(name, Qt::Key_Return);
    });

    const QString chosen =
        ask_with_file_dialog(nullptr, SaveRequest{"Save Fig", "3D", "png", filters});

    EXPECT_EQ(modal.answered(), 1);
    EXPECT_EQ(title, "Save Fig");
    EXPECT_EQ(initial, "3D");
    EXPECT_EQ(suffix, "png");
    EXPECT_EQ(offered, filters);
    EXPECT_TRUE(save_mode);
    EXPECT_TRUE(own_widget);
    // Only "picture" was typed, so the default suffix has to supply .png; cleanPath evens out
    // separators and redundant parts before comparing.
    EXPECT_EQ(QDir::cleanPath(chosen), QDir::cleanPath(dir.filePath("picture.png")));
}

TEST(SaveDialog, CancelGivesAnEmptyName)
{
    // Rejecting is what Cancel does; the caller gets an empty name, which the exports treat as
    // cancelled.
    testing::ModalAnswerer modal([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_TRUE(
        ask_with_file_dialog(nullptr, SaveRequest{"Save Animation", "2D", "gif", {}}).isEmpty());
    EXPECT_EQ(modal.answered(), 1);
}

}  // namespace
}  // namespace exporting
