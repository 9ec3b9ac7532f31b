// The viewer's folder tree and thumbnail list: what a folder lists, what a
// click announces, a listing that another interrupts, and the drag of a
// thumbnail out of the list.

#include "editors/viewer/DirView.h"
#include "editors/viewer/IconView.h"
#include "widgets/ScreenLocker.h"

#include "support/TestMain.h"
#include "ViewerFixtures.h"

#include <QDataStream>
#include <QDrag>
#include <QDragMoveEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace QVWidgets;
using namespace ViewerFixtures;

namespace {

QStringList labels(const QListWidget &view)
{
    QStringList texts;
    for (int row = 0; row < view.count(); ++row)
        texts << view.item(row)->text();
    return texts;
}

QString fullPath(QListWidgetItem *item)
{
    return static_cast<ListWidgetItem *>(item)->fullPath();
}

void sendMouse(QWidget *receiver, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, receiver->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
}

// The offscreen platform has no drag and drop: its drags end at once with
// no action. This list hands each drag to the test instead, which plays
// the drop and answers with the action it ended with.
class DraggingIconView : public IconView
{
public:
    std::function<Qt::DropAction(QDrag *)> drop;
    int drags = 0;

    using IconView::dragMoveEvent;
    using IconView::dropEvent;
    using IconView::startDrag;

protected:
    Qt::DropAction execDrag(QDrag *drag) override
    {
        ++drags;
        return drop ? drop(drag) : Qt::IgnoreAction;
    }
};

// Presses on the item and moves far enough for the list to start a drag.
void dragItem(IconView &view, QListWidgetItem *item)
{
    QWidget *viewport = view.viewport();
    const QPoint start = viewport->mapToGlobal(view.visualItemRect(item).center());
    sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // The first move arms the drag, the second, far enough, starts it.
    for (int step = 1; step <= 2; ++step)
        sendMouse(viewport, QEvent::MouseMove, start + QPoint(10 * step, 10 * step), Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, start + QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestViewerLists : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A new folder in the temporary folder holding pictures (by file name)
    // and other files.
    QString makeFolder(const QString &name, const QStringList &pictures, const QStringList &others = {},
                       const QStringList &folders = {})
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        for (const QString &picture : pictures)
            writePicture(folder + "/" + picture, QSize(16, 12), Qt::red);
        for (const QString &other : others)
            writeText(folder + "/" + other, "no picture here");
        for (const QString &sub : folders)
            QDir().mkpath(folder + "/" + sub);
        return folder;
    }

private slots:
    void listsThePicturesOfAFolder_data()
    {
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("expected");
        // README has no dot; c.txt is tried and does not read.
        QTest::newRow("b.png A.jpg c.txt README")
            << QStringList{"b.png", "A.jpg"} << QStringList{"c.txt", "README"} << QStringList{} << QStringList{"A", "b"};
        QTest::newRow("label up to the first dot") << QStringList{"photo.2010.jpg"} << QStringList{} << QStringList{}
                                                   << QStringList{"photo"};
        QTest::newRow("no hidden files, no folders")
            << QStringList{".hidden.png", "shown.png", "sub.png/inside.png"} << QStringList{} << QStringList{"sub.png"}
            << QStringList{"shown"};
        QTest::newRow("a picture without a dot is not listed") << QStringList{"PICTURE"} << QStringList{} << QStringList{}
                                                               << QStringList{};
    }
    void listsThePicturesOfAFolder()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, others);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, expected);
        const QString folder =
            makeFolder(QString("list-%1").arg(QTest::currentDataTag()).replace(' ', '_'), {}, others, folders);
        for (const QString &picture : pictures)
            writePicture(folder + "/" + picture, QSize(16, 12), Qt::red);
        IconView view;
        view.addItems(folder);
        QCOMPARE(view.folderPath(), folder);
        QCOMPARE(labels(view), expected);
        for (int row = 0; row < view.count(); ++row) {
            QListWidgetItem *item = view.item(row);
            QVERIFY(fullPath(item).startsWith(folder + "/"));
            QCOMPARE(QFileInfo(fullPath(item)).baseName(), expected.at(row));
            QCOMPARE(item->data(Qt::UserRole + 1).toPoint(), QPoint(0, row));
            QCOMPARE(item->data(Qt::UserRole).value<QPixmap>().size(), QSize(80, 80));
            QCOMPARE(int(item->flags()), 0x27);
            QCOMPARE(item->background().color(), QColor(Qt::darkGray));
            QCOMPARE(item->type(), 0);
        }
    }

    void wideImageBecomesABandedIcon()
    {
        const QString folder = makeFolder("wide", {});
        writePicture(folder + "/wide.png", QSize(800, 400), Qt::red);
        IconView view;
        view.addItems(folder);
        QCOMPARE(view.count(), 1);
        const QImage icon = view.item(0)->data(Qt::UserRole).value<QPixmap>().toImage();
        QCOMPARE(areaOf(icon, Qt::red), QRect(0, 20, 80, 40));
        QCOMPARE(areaOf(icon, Qt::darkGray), QRect(0, 0, 80, 80));
    }

    void refreshListsAnew()
    {
        const QString folder = makeFolder("refresh", {"one.png"});
        IconView view;
        // Before any folder: the empty path, the current folder.
        writePicture(QDir::currentPath() + "/here.png", QSize(4, 4), Qt::blue);
        view.refresh();
        QCOMPARE(labels(view), QStringList{"here"});
        view.addItems(folder);
        writePicture(folder + "/two.png", QSize(4, 4), Qt::blue);
        view.refresh();
        QCOMPARE(labels(view), (QStringList{"one", "two"}));
        QCOMPARE(view.folderPath(), folder);
    }

    // A slot run between two files of a listing starts another listing: the
    // newer one owns the list, and the older one adds nothing after it.
    void newerListingTakesOver()
    {
        const QString older = makeFolder("older", {"o1.png", "o2.png", "o3.png", "o4.png"});
        const QString newer = makeFolder("newer", {"n1.png", "n2.png"});
        IconView view;
        QTimer::singleShot(0, &view, [&] { view.addItems(newer); });
        view.addItems(older);
        QCOMPARE(labels(view), (QStringList{"n1", "n2"}));
        QCOMPARE(view.folderPath(), newer);
        for (int row = 0; row < view.count(); ++row)
            QCOMPARE(view.item(row)->data(Qt::UserRole + 1).toPoint(), QPoint(0, row));
    }

    void listDeletedDuringItsListing()
    {
        const QString folder = makeFolder("deleted", {"d1.png", "d2.png", "d3.png"});
        QPointer<IconView> view = new IconView;
        QTimer::singleShot(0, [view] { delete view.data(); });
        view->addItems(folder);
        QVERIFY(view.isNull());
    }

    void clicksAnnounceTheFile()
    {
        const QString folder = makeFolder("clicks", {"a.png", "b.png"});
        IconView view;
        view.resize(400, 300);
        view.addItems(folder);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy shows(&view, &IconView::showItem);
        QSignalSpy viewers(&view, &IconView::showViewerItem);
        const QPoint onB = view.visualItemRect(view.item(1)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onB);
        QCOMPARE(shows.size(), 1);
        QCOMPARE(shows.first().first().toString(), folder + "/b.png");
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onB);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, onB);
        QCOMPARE(viewers.size(), 1);
        QCOMPARE(viewers.first().first().toString(), folder + "/b.png");
    }

    // The menu shows before the press reaches the list, so it acts on the
    // item that was current before; the pressed item is current afterwards.
    void menuActsOnTheItemCurrentBeforeThePress()
    {
        const QString folder = makeFolder("menu", {"a.png", "b.png"});
        IconView view;
        view.resize(400, 300);
        view.addItems(folder);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy separate(&view, &IconView::showInSeparateView);
        auto rightPressOnB = [&](const QString &choice) {
            QTimer::singleShot(0, [&view, choice] {
                QCOMPARE(QApplication::activePopupWidget(), view.menu());
                for (QAction *action : view.menu()->actions()) {
                    if (action->text() == choice)
                        action->trigger();
                }
                view.menu()->hide();
            });
            QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier,
                              view.visualItemRect(view.item(1)).center());
            QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier,
                                view.visualItemRect(view.item(1)).center());
        };

        view.setCurrentItem(nullptr);
        rightPressOnB("&Open In Separate View"); // no current item yet
        QCOMPARE(separate.size(), 0);
        QCOMPARE(view.currentItem(), view.item(1));

        view.setCurrentItem(view.item(0));
        rightPressOnB("&Open In Separate View");
        QCOMPARE(separate.size(), 1);
        QCOMPARE(separate.first().first().toString(), folder + "/a.png");
        QCOMPARE(view.currentItem(), view.item(1));

        rightPressOnB("&Empty2");
        QCOMPARE(separate.size(), 1);
    }

    void draggedPieceLeavesTheList()
    {
        const QString folder = makeFolder("drag", {"a.png", "b.png", "c.png"});
        DraggingIconView view;
        view.resize(400, 300);
        view.addItems(folder);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QByteArray bytes;
        QPoint hotSpot;
        QSize pictureSize;
        view.drop = [&](QDrag *drag) {
            bytes = drag->mimeData()->data(IconView::puzzlePieceType());
            hotSpot = drag->hotSpot();
            pictureSize = drag->pixmap().size();
            return Qt::MoveAction;
        };
        dragItem(view, view.item(1));
        QCOMPARE(view.drags, 1);
        QCOMPARE(labels(view), (QStringList{"a", "c"}));
        QCOMPARE(pictureSize, QSize(80, 80));
        QCOMPARE(hotSpot, QPoint(40, 40));

        // The bytes, read without QDataStream: a 32-bit 1, a whole PNG of the
        // thumbnail, then the location (0, 1), integers big-endian.
        QVERIFY(bytes.size() > 12);
        QCOMPARE(bytes.left(4), QByteArray("\0\0\0\1", 4));
        QCOMPARE(bytes.mid(4, 8), QByteArray("\x89PNG\r\n\x1a\n"));
        QCOMPARE(bytes.right(8), QByteArray("\0\0\0\0\0\0\0\1", 8));
        QCOMPARE(bytes.mid(bytes.size() - 20, 12), QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12));
        QImage piece;
        QVERIFY(piece.loadFromData(bytes.mid(4, bytes.size() - 12), "PNG"));
        QCOMPARE(piece.size(), QSize(80, 80));
        QCOMPARE(areaOf(piece, Qt::red), QRect(0, 10, 80, 60));

        // A drag that ends without the move action leaves the list alone.
        view.drop = [](QDrag *) { return Qt::IgnoreAction; };
        dragItem(view, view.item(1));
        QCOMPARE(view.drags, 2);
        QCOMPARE(labels(view), (QStringList{"a", "c"}));

        // Without a current item no drag starts.
        view.setCurrentItem(nullptr);
        view.startDrag(Qt::MoveAction);
        QCOMPARE(view.drags, 2);
    }

    // A thumbnail list accepts the move of a puzzle piece over it, but
    // refuses the drop itself and adds nothing. (The toolkit hands these
    // events only to a widget that took the drag's entry, which a list
    // does only for its own model's data; so they are handed in directly.)
    void dropOnAListIsRefused()
    {
        DraggingIconView view;
        QMimeData piece;
        piece.setData(IconView::puzzlePieceType(), QByteArray("\0\0\0\0\0\0\0\0\0\0\0\0", 12));
        QMimeData text;
        text.setText("words");
        const QPoint middle(10, 10);

        QDragMoveEvent overPiece(middle, Qt::CopyAction | Qt::MoveAction, &piece, Qt::LeftButton, Qt::NoModifier);
        overPiece.ignore();
        view.dragMoveEvent(&overPiece);
        QVERIFY(overPiece.isAccepted());
        QCOMPARE(overPiece.dropAction(), Qt::MoveAction);
        QDragMoveEvent overText(middle, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        overText.accept();
        view.dragMoveEvent(&overText);
        QVERIFY(!overText.isAccepted());

        QDropEvent drop(middle, Qt::MoveAction, &piece, Qt::LeftButton, Qt::NoModifier);
        drop.accept();
        view.dropEvent(&drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(view.count(), 0);
    }

    // The drag runs the event loop until the drop, and a listing meanwhile
    // deletes the dragged item: the end of the drag must not touch it, nor
    // take an item of the new listing in its place.
    void listingDuringADragKeepsTheNewList()
    {
        const QString folder = makeFolder("relist", {"a.png", "b.png", "c.png"});
        DraggingIconView view;
        view.resize(400, 300);
        view.addItems(folder);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.drop = [&view](QDrag *) {
            view.refresh();
            return Qt::MoveAction;
        };
        for (int row : {0, 1, 2}) {
            dragItem(view, view.item(row));
            QCOMPARE(view.drags, row + 1);
            QCOMPARE(labels(view), (QStringList{"a", "b", "c"}));
        }
    }

    void dirViewShowsNamesOnly()
    {
        DirView view;
        QCOMPARE(view.minimumSize(), QSize(180, 100));
        for (int column = 1; column <= 3; ++column)
            QVERIFY(view.treeView()->isColumnHidden(column));
        QVERIFY(!view.treeView()->isColumnHidden(0));
        QVERIFY(!view.treeView()->rootIndex().isValid());
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.treeView()->geometry(), QRect(0, 0, 300, 200));
        QCOMPARE(view.treeView()->header()->sectionSize(0), 300);
    }

    void dirViewClicksAnnounceFoldersAndFiles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("folder") << "sub" << true;
        QTest::newRow("folder with a dot") << "album.2010" << true;
        QTest::newRow("file") << "picture.png" << false;
    }
    void dirViewClicksAnnounceFoldersAndFiles()
    {
        QFETCH(QString, entry);
        QFETCH(bool, isFolder);
        const QString folder = makeFolder("tree", {"picture.png"}, {}, {"sub", "album.2010"});
        const QString path = folder + "/" + entry;
        DirView view;
        view.resize(400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy contents(&view, &DirView::showContent);
        QSignalSpy items(&view, &DirView::showItem);

        // The model reads folders on its own thread: wait until the entry
        // stands as a row of the tree.
        QTreeView *tree = view.treeView();
        QTRY_VERIFY(view.model()->index(path).isValid());
        const QModelIndex index = view.model()->index(path);
        tree->scrollTo(index);
        QTRY_VERIFY(tree->visualRect(index).isValid() && tree->indexAt(tree->visualRect(index).center()) == index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
        QSignalSpy &expected = isFolder ? contents : items;
        QCOMPARE(expected.size(), 1);
        QCOMPARE(expected.first().first().toString(), path);
        QCOMPARE(contents.size() + items.size(), 1);
    }
};

ORVANTA_GUI_TEST_MAIN(TestViewerLists)
#include "tst_viewerlists.moc"
