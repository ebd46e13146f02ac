// The search panel: the search box, its button and the search history.
#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_controls.h"
#include "reader/reader_pictures.h"
#include "reader/reader_window.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using readercontrols::arial9;
using readercontrols::inkLabel;

void Form1::createSearchPanel() {
    Label1 = new QLabel(QStringLiteral("Search"), PictureFinfBookmark);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial9());
    inkLabel(Label1, design::kInk);
    twips::setGeometry(Label1, 300, 3260, 1500, 240);
    Text1 = new QLineEdit(PictureFinfBookmark);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::setGeometry(Text1, 300, 3500, 1960, 315);
    Command2 = new QPushButton(PictureFinfBookmark);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(readerpictures::iconSet("search"));
    Command2->setToolTip(QStringLiteral(" Search"));
    twips::setGeometry(Command2, 2300, 3500, 330, 315);
    Text2 = new QPlainTextEdit(PictureFinfBookmark);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twips::setGeometry(Text2, 300, 3900, 2328, 1000);
}

void Form1::MakeSearchLogFolder() {
    QDir(appfolder::path()).mkpath(QStringLiteral("SearchLogsKesv"));
}

// The search history comes with the search; until then the box starts empty.
void Form1::LoadSearchHistory() {}
void Form1::SaveSearchHistory() {}
