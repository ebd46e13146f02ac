// The bookmarks panel: the list of bookmarks and its buttons.
#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/text_file.h"
#include "platform/twips.h"
#include "reader/reader_controls.h"
#include "reader/reader_pictures.h"
#include "reader/reader_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using readercontrols::arial9;
using readercontrols::inkLabel;

void Form1::createBookmarks() {
    Label4 = new QLabel(QStringLiteral("Bookmarks"), PictureFinfBookmark);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(arial9());
    inkLabel(Label4, design::kInk);
    twips::setGeometry(Label4, 300, 5000, 1100, 240);
    Text3 = new QLineEdit(PictureFinfBookmark);
    Text3->setObjectName(QStringLiteral("Text3"));
    twips::setGeometry(Text3, 300, 4950, 2328, 315);
    Text3->hide();
    auto button = [this](const char* name, const char* icon, const char* tip, double left) {
        auto* b = new QPushButton(PictureFinfBookmark);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(readerpictures::iconSet(icon));
        b->setToolTip(QString::fromLatin1(tip));
        b->setFlat(true);
        twips::setGeometry(b, left, 4970, 300, 270);
        return b;
    };
    CommandBookmark = button("CommandBookmark", "bookmark", "  Add Bookmark  ", 1400);
    CommandRename = button("CommandRename", "rename", " Rename Bookmark", 1730);
    CommandDelete = button("CommandDelete", "delete", "Delete Bookmark", 2060);
    const char* tips[] = {"Move Up", "Move Down"};
    for (int i = 1; i <= 2; ++i) {
        auto* move = new ImageControl(PictureFinfBookmark, QStringLiteral("PictureList2Move%1").arg(i));
        move->setDrawnPicture(i == 1 ? readerpictures::moveUp : readerpictures::moveDown);
        move->autoSize();
        twips::setLeft(move, 2420);
        move->setToolTip(QString::fromLatin1(tips[i - 1]));
        PictureList2Move.add(i, move);
    }
    List2 = new QListWidget(PictureFinfBookmark);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(arial9());
    twips::setGeometry(List2, 300, 5300, 2328, 1000);
}

void Form1::LoadBookmarks() {
    ignoreListClicks = false;
    QStringList bookmarks;
    const QString bookmarkFile = appfolder::file(QStringLiteral("Bookmarks.dat"));
    if (QFile::exists(bookmarkFile) && textfile::readLines(bookmarkFile, &bookmarks))
        List2->addItems(bookmarks);
}

// The bookmark list is written back once bookmarks can be edited.
void Form1::SaveBookmarks() {}
