// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's title rule and the modal message box: its look,
// the keys and click that close it, its place and width, and its modality.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "test_form.h"
#include "vcl/dialogs.h"

namespace {

TEST(ApplicationTest, TitleIsTheFileNameCutAtItsFirstDotLowerCasedAfterItsFirstCharacter) {
  struct TCase {
    const char* Path;
    const char* Title;
  };
  const TCase cases[] = {
      // The first character is kept as it is, only the rest is lowered.
      {"/usr/bin/gridwise", "gridwise"},
      {"/usr/bin/Gridwise", "Gridwise"},
      {"/opt/x/GRIDWISE.bin", "Gridwise"},
      {"my.prog.exe", "my"},
      {"My.Prog.exe", "My"},
      {"gRIDWISE", "gridwise"},
      {"/a/b/.hidden", ""},
      {"/a.b/Prog", "Prog"},  // a dot in a folder's name does not cut
      {"\xC3\x89"
       "COLE",
       "\xC3\x89"
       "cole"},
      {"x", "x"},
  };
  for (const TCase& c : cases) EXPECT_EQ(TitleFromExeName(c.Path), c.Title) << c.Path;
}

// Runs `whileOpen` on the box that MessageDlg shows, from a short timer;
// answers whether the box was closed when MessageDlg returned. A box left
// open is closed after a while, so a failing case cannot hang the test.
bool ShowBox(const std::string& text, const std::function<void(QDialog* box)>& whileOpen) {
  QDialog* seen = nullptr;
  int pollsAfter = 0;
  QTimer timer;
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (seen == nullptr) {
      seen = box;
      whileOpen(box);
    } else if (++pollsAfter > 50) {
      box->done(QDialog::Rejected);
    }
  });
  timer.start();
  MessageDlg(text, TMsgDlgType::mtInformation);
  EXPECT_NE(seen, nullptr) << "no modal box was shown";
  return seen != nullptr && pollsAfter == 0;
}

QPushButton* OkButton(QDialog* box) { return box->findChild<QPushButton*>("ok"); }

TEST(MessageBoxTest, InformationBoxHasItsCaptionIconTextAndOneDefaultOk) {
  EXPECT_TRUE(ShowBox("Good job!", [](QDialog* box) {
    EXPECT_EQ(box->objectName(), "MessageBox");
    EXPECT_EQ(box->windowTitle(), "Information");
    EXPECT_EQ(box->property("icon").toString(), "information");
    const auto* message = box->findChild<QLabel*>("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Good job!");
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0], OkButton(box));
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

    // Centred on the screen.
    const QRect screen = box->screen()->availableGeometry();
    const QPoint offset = box->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offset.x()), 1)
        << "frame " << box->frameGeometry().x() << ", screen " << screen.width();
    EXPECT_LE(std::abs(offset.y()), 1)
        << "frame " << box->frameGeometry().y() << ", screen " << screen.height();
    QTest::keyClick(box, Qt::Key_Return);
  }));
}

TEST(MessageBoxTest, EnterEscSpaceOrAClickOnOkCloseIt) {
  struct TCase {
    const char* Name;
    std::function<void(QDialog* box)> Close;
  };
  auto key = [](Qt::Key k) {
    return [k](QDialog* box) { QTest::keyClick(box->focusWidget(), k); };
  };
  const TCase cases[] = {
      {"Return", key(Qt::Key_Return)},
      {"Enter", key(Qt::Key_Enter)},
      {"Escape", key(Qt::Key_Escape)},
      {"Space", key(Qt::Key_Space)},
      {"Return on the box itself",
       [](QDialog* box) {
         box->setFocus();  // the default button answers Enter wherever the focus is
         QTest::keyClick(box, Qt::Key_Return);
       }},
      {"Click on OK", [](QDialog* box) { QTest::mouseClick(OkButton(box), Qt::LeftButton); }},
  };
  for (const TCase& c : cases) EXPECT_TRUE(ShowBox("Close me", c.Close)) << c.Name;
  // Other keys leave it open.
  EXPECT_FALSE(ShowBox("Stay", [](QDialog* box) {
    for (const Qt::Key k : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Backspace})
      QTest::keyClick(box->focusWidget(), k);
  }));
}

TEST(MessageBoxTest, LongTextIsWrappedAtHalfTheScreenAndShownWhole) {
  // 110 characters, the first word of 54, like the longest praise.
  const std::string word = "Wh" + std::string(51, 'o') + ",";
  const std::string text = word + " we have a winner of the grid, the sums all right!!!!!!!";
  ASSERT_EQ(word.size(), 54U);
  ASSERT_EQ(text.size(), 110U);
  EXPECT_TRUE(ShowBox(text, [&text](QDialog* box) {
    const auto* message = box->findChild<QLabel*>("message");
    ASSERT_NE(message, nullptr);
    const QRect screen = box->screen()->availableGeometry();
    const int width = message->contentsRect().width();
    EXPECT_LE(message->width(), screen.width() / 2);
    EXPECT_TRUE(message->wordWrap());
    // Every line fits the label: no word is cut off.
    const QRect needed = QFontMetrics(message->font())
                             .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                           QString::fromStdString(text));
    EXPECT_LE(needed.width(), width);
    EXPECT_LE(needed.height(), message->contentsRect().height());
    EXPECT_TRUE(screen.contains(box->frameGeometry()));
    QTest::keyClick(box, Qt::Key_Return);
  }));
}

const TSmallForm kOneBox{.Name = "frmOne", .ActiveControl = "edtA", .Boxes = {{"edtA", "", 80}}};

// The information icon a box shows comes from the desktop's icon theme, and
// it is looked up as soon as the pupil has typed, before any answer's box:
// a theme whose files go away after that still gives the first box its icon.
TEST(MessageBoxTest, TheIconIsLookedUpInTheThemeOnceThePupilHasTyped) {
  QTemporaryDir themes;
  ASSERT_TRUE(themes.isValid());
  const QString theme = themes.filePath("boxtest");
  ASSERT_TRUE(QDir().mkpath(theme + "/status"));
  QFile index(theme + "/index.theme");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write(
      "[Icon Theme]\nName=boxtest\nDirectories=status\n\n"
      "[status]\nSize=32\nType=Scalable\nMinSize=8\nMaxSize=512\n");
  index.close();
  QImage red(32, 32, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(theme + "/status/dialog-information.png"));
  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString themeName = QIcon::themeName();
  QIcon::setThemeSearchPaths({themes.path()});
  QIcon::setThemeName("boxtest");

  auto form = std::make_unique<TTestForm>(kOneBox.Description(), kOneBox.Fields());
  form->Load();
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  QTest::keyClick(form->Get<TEdit>("edtA")->Handle(), Qt::Key_7);
  QTest::qWait(50);  // idle a moment after the key
  ASSERT_TRUE(QDir(theme).removeRecursively());

  EXPECT_TRUE(ShowBox("Good job!", [](QDialog* box) {
    QImage shown;
    for (const QLabel* label : box->findChildren<QLabel*>())
      if (!label->pixmap().isNull()) shown = label->pixmap().toImage();
    ASSERT_FALSE(shown.isNull()) << "the box shows no icon";
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red))
        << "the box's icon is not the theme's";
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  }));
  QIcon::setThemeSearchPaths(searchPaths);
  QIcon::setThemeName(themeName);
}

TEST(MessageBoxTest, WindowTakesNoInputWhileTheBoxIsOpen) {
  auto form = std::make_unique<TTestForm>(kOneBox.Description(), kOneBox.Fields());
  form->Load();
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  TEdit* edit = form->Get<TEdit>("edtA");
  QWindow* window = form->Handle()->windowHandle();
  ASSERT_NE(window, nullptr);
  QTest::keyClick(window, Qt::Key_1);  // the window system's way in, as a pupil types
  ASSERT_EQ(edit->Text(), "1");

  EXPECT_TRUE(ShowBox("Wait", [&](QDialog* box) {
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    QTest::keyClick(window, Qt::Key_2);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    EXPECT_EQ(edit->Text(), "1");
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  }));
  EXPECT_EQ(QApplication::activeWindow(), form->Handle());
  QTest::keyClick(window, Qt::Key_3);
  EXPECT_EQ(edit->Text(), "13");
}

}  // namespace
