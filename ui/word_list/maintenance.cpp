#include "ui/word_list/maintenance.h"

#include "core/finders.h"
#include "core/module1.h"
#include "core/user_word_list.h"
#include "core/word_list_file.h"
#include "ui/desktop/plain_message.h"
#include "ui/kit/controls.h"
#include "ui/kit/default_button.h"
#include "ui/kit/design_fonts.h"
#include "ui/kit/light_palette.h"
#include "ui/kit/word_list_model.h"
#include "ui/kit/word_list_view.h"
#include "ui/word_list/word_list_transfer.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A key press that the list would turn into a type-ahead search: one printable character
// without a command modifier.
bool isTypedCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

Maintenance *Maintenance::instance(wordstore::UserWordList &list)
{
    return shared([&list] { return new Maintenance(list); });
}

Maintenance::Maintenance(wordstore::UserWordList &list) : m_list(list)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the main window ends the program; closing this one never does.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Maintenance"));
    setWindowTitle(tr("Maintenance"));
    useLightPalette(this);
    setFixedSize(300, 402);
    createControls();
    Wordwell2 = wordstore::defaultWordStore();
    Event_Open();
    // An import, or the file read again, changes the whole list while the window is open.
    connect(&m_list, &wordstore::UserWordList::reset, this, &Maintenance::showWholeList);
}

void Maintenance::createControls()
{
    m_model = new WordListModel(this);
    Wordwell = makeWordListView(this, "Wordwell", {18, 16, 262, 162}, m_model, tr("Words"));
    Wordwell->installEventFilter(this);
    Wordwell->viewport()->installEventFilter(this);

    // A caption in a larger desktop font, or a count such as "1,000,000", that is too wide for
    // its place is drawn smaller rather than cut off.
    StaticText1 = makeLabel(this, "StaticText1", tr("Number of words:"), {55, 205, 122, 20},
                            boldSystemFont());
    // Read by its shown count, so that a screen reader hears each new count.
    NumWords = makeLabel(this, "NumWords", QString(), {189, 205, 65, 20}, boldSystemFont());

    DeleteWord = makeButton(this, "DeleteWord", tr("Delete Selected Word"), {61, 290, 176, 22},
                            boldSystemFont());
    AddWord = makeButton(this, "AddWord", tr("Add Word"), {196, 247, 85, 22}, boldSystemFont());

    NewWord = makeField(this, "NewWord", {18, 247, 166, 22}, arial(12));
    // No caption is laid out for the field, so its name says what it takes.
    NewWord->setAccessibleName(tr("New word"));

    Default = makeButton(this, "Default", tr("Use Default Word Set"), {62, 357, 176, 22},
                         boldSystemFont());

    Separator1 = makeHorizontalLine(this, "Separator1", {22, 329, 251, 10});

    setTabOrder(Wordwell, DeleteWord);
    setTabOrder(DeleteWord, AddWord);
    setTabOrder(AddWord, NewWord);
    setTabOrder(NewWord, Default);

    m_defaultButton = new DefaultButtonRole(this);
    connect(NewWord, &QLineEdit::textChanged, this, &Maintenance::NewWord_TextChange);
    connect(AddWord, &QPushButton::clicked, this, &Maintenance::AddWord_Action);
    connect(DeleteWord, &QPushButton::clicked, this, &Maintenance::DeleteWord_Action);
    connect(Default, &QPushButton::clicked, this, &Maintenance::Default_Action);

    acceptWordFileDrops(this, m_list);
}

QStringList Maintenance::words() const
{
    return m_model->rows().toStringList();
}

void Maintenance::setWords(const wordstore::WordStore &words)
{
    m_model->setRows(words); // one reset, however many rows
}

void Maintenance::selectFirstRow()
{
    if (m_model->rowCount() > 0)
        Wordwell->selectionModel()->setCurrentIndex(m_model->index(0),
                                                    QItemSelectionModel::ClearAndSelect);
    Wordwell->setFocus();
}

void Maintenance::showCount()
{
    Module1::NoWords = m_model->rowCount();
    NumWords->setText(wordstore::formatCount(Module1::NoWords));
}

void Maintenance::Event_Open()
{
    setWords({});
    getTilewiseAidDictionary();
    showCount();
}

void Maintenance::getTilewiseAidDictionary()
{
    // The file, or on a first run the default set (which creates the file), or the default set
    // in place of a file that could not be read, which is then left alone.
    m_list.load();
    setWords(m_list.words());
    selectFirstRow();
}

void Maintenance::showWholeList()
{
    setWords(m_list.words());
    selectFirstRow();
    showCount();
    // A long list takes longer to write safely than a screen frame lasts: the new list is shown
    // before it is saved.
    if (isVisible())
        Wordwell->viewport()->repaint();
}

void Maintenance::saveTilewiseAidDictionary()
{
    // A long list takes longer to write safely (to disk, then renamed into place) than a screen
    // frame lasts: the edit is shown first. (The window's repaint alone may leave the list's
    // rows as they were drawn.)
    if (isVisible()) {
        repaint();
        Wordwell->viewport()->repaint();
    }
    // On failure the previous file stays intact; like every file problem, it is not reported.
    m_list.finishEdit();
}

bool Maintenance::editList(const wordstore::WordListEdit &edit)
{
    const std::optional<wordstore::EditResult> result = m_list.beginEdit(edit);
    if (!result) {
        tellListBusy();
        return false;
    }
    if (result->row < 0)
        setWords(result->words); // rows moved or were read again: one reset
    else if (edit.kind == wordstore::WordListEdit::Kind::Add)
        m_model->insertedRow(result->words, int(result->row));
    else
        m_model->removedRow(result->words, int(result->row));
    return true;
}

void Maintenance::CopyToMyDictionary()
{
    m_list.publish();
}

void Maintenance::Event_Close()
{
    CopyToMyDictionary();
}

void Maintenance::closeEvent(QCloseEvent *event)
{
    // From here on the next instance() creates a fresh window that reads the file again,
    // even before this one has been deleted.
    release();
    Event_Close();
    event->accept();
}

void Maintenance::Default_Action()
{
    // An explicit request for the default set may replace a file that could not be read. The
    // owner announces the new list, which is shown, its first row selected and counted, before
    // it is saved.
    if (m_list.replaceAll(Wordwell2, true) == wordstore::UserWordList::Outcome::Busy)
        tellListBusy();
}

void Maintenance::tellListBusy()
{
    showPlainMessage(this, QMessageBox::Warning, windowTitle(),
                     tr("Another copy of Tilewise Aid is changing your word list. Nothing was "
                        "changed; try again in a moment."));
}

bool Maintenance::Wordwell_CellClick(int row, int column, int x, int y)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    Q_UNUSED(x);
    Q_UNUSED(y);
    NewWord->setText(QString());
    m_defaultButton->setDefault(DeleteWord, true);
    return false;
}

void Maintenance::Wordwell_KeyUp(const QString &key)
{
    const std::optional<int> row = finders::firstRowByKey(m_model->rows(), key);
    if (row)
        Wordwell->scrollTo(m_model->index(*row), QAbstractItemView::PositionAtTop);
}

void Maintenance::NewWord_TextChange()
{
    const bool typed = !NewWord->text().isEmpty();
    m_defaultButton->setDefault(typed ? AddWord : DeleteWord, true);
}

void Maintenance::AddWord_Action()
{
    const QString word = NewWord->text();
    // An empty row would end the list when the file is read back, and a line break inside a
    // word would split it (or end the list) there: such text is not added.
    if (word.isEmpty() || word.contains(QLatin1Char('\n')) || word.contains(QLatin1Char('\r')))
        return;
    // The list before the edit is let go only at the end: handing a million rows back to the
    // system takes a while, and is not done before the edit shows.
    const wordstore::WordStore before = m_list.words();
    if (!editList({wordstore::WordListEdit::Kind::Add, word}))
        return;
    showCount();
    NewWord->setText(QString());
    m_defaultButton->setDefault(AddWord, false);
    selectFirstRow();
    saveTilewiseAidDictionary();
}

void Maintenance::DeleteWord_Action()
{
    const QModelIndexList selected = Wordwell->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    const wordstore::WordStore before = m_list.words(); // let go at the end, as in AddWord_Action
    if (!editList({wordstore::WordListEdit::Kind::Delete, m_model->rows().word(row), row}))
        return;
    showCount();
    m_defaultButton->setDefault(DeleteWord, false);
    selectFirstRow();
    saveTilewiseAidDictionary();
}

bool Maintenance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Wordwell->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = Wordwell->indexAt(pos);
        if (index.isValid()) {
            const QRect cell = Wordwell->visualRect(index);
            return Wordwell_CellClick(index.row(), index.column(), pos.x() - cell.x(),
                                      pos.y() - cell.y());
        }
    } else if (watched == Wordwell && event->type() == QEvent::KeyPress) {
        // Typing in the list jumps on key release and never moves the selection, so the
        // list's own type-ahead search does not see the key.
        if (isTypedCharacter(static_cast<QKeyEvent *>(event)))
            return true;
    } else if (watched == Wordwell && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isTypedCharacter(key))
            Wordwell_KeyUp(key->text());
    }
    return QWidget::eventFilter(watched, event);
}
