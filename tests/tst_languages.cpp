// Every window in every language Tallimo speaks, at the scale the test runs at (QT_SCALE_FACTOR; CTest runs it at
// 1, 1.25, 1.5 and 2): every text fits its box as drawn, with nothing cut off at an edge, no line pushed past the
// bottom and nothing cut short with "…", and the help glossary keeps its terms in order, without overlap, with both
// ends in reach of the arrows. Under a pseudo-translation, which writes every text that lupdate finds in the sources
// as itself in brackets, every text a person sees or hears is bracketed: none is shown without a translation.
// Which language the session gets, and Qt's own texts in it.

#include "appearance.h"
#include "form1.h"
#include "form2.h"
#include "frmschedule.h"
#include "label.h"
#include "scenes.h"
#include "schedulechart.h"
#include "scheduledocument.h"
#include "scheduleoutput.h"
#include "scheduletexts.h"
#include "systemsettings.h"
#include "textfield.h"
#include "translation.h"
#include "twips.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <functional>

namespace {

// The text as the label draws it: a carriage return of its own starts a new line (Label::paintEvent).
QString drawnText(const QLabel *label)
{
    QString text = label->text();
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Where QLabel lays out its text: inside the contents, less its margin and its indent on the sides it aligns to.
QRect textBox(const QLabel *label)
{
    QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        box.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                   align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return box;
}

// How far the label's text reaches past its box, in device pixels on each side: drawn as the label draws it but not
// cut at the box, the glyphs' ink that falls in pixels wholly outside it. Zero on every side when the text fits.
QMargins overflow(const QLabel *label)
{
    const QRect box = textBox(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QString text = drawnText(label);
    // Raised where a taller face draws some of its first line.
    const auto *own = qobject_cast<const Label *>(label);
    const QRectF drawn = QRectF(box).translated(0, own ? -own->textRaise() : 0.0);
    // Room for all the text, wherever it reaches.
    const QRect reach =
        label->fontMetrics().boundingRect(drawn.toAlignedRect(), flags, text).united(box).adjusted(-8, -8, 8, 8);
    const qreal ratio = label->devicePixelRatioF();
    QImage canvas((QSizeF(reach.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    // Points become the same pixels as on the screen.
    canvas.setDotsPerMeterX(qRound(label->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(label->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.translate(-reach.topLeft());
    painter.drawText(drawn, flags | Qt::TextDontClip, text);
    painter.end();

    // The box's pixels on the canvas: every pixel it covers in part.
    const QRectF inPixels = QRectF(box.translated(-reach.topLeft()));
    const int left = int(std::floor(inPixels.left() * ratio));
    const int top = int(std::floor(inPixels.top() * ratio));
    const int right = int(std::ceil((inPixels.left() + inPixels.width()) * ratio));
    const int bottom = int(std::ceil((inPixels.top() + inPixels.height()) * ratio));
    QMargins past;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Faint edges of smoothing are no ink to miss.
            if (qAlpha(line[x]) < 64)
                continue;
            past.setLeft(qMax(past.left(), left - x));
            past.setTop(qMax(past.top(), top - y));
            past.setRight(qMax(past.right(), x + 1 - right));
            past.setBottom(qMax(past.bottom(), y + 1 - bottom));
        }
    }
    return past;
}

QList<QLabel *> shownLabels(QWidget *window)
{
    QList<QLabel *> shown = window->findChildren<QLabel *>();
    shown.removeIf([window](const QLabel *label) { return !label->isVisibleTo(window) || label->text().isEmpty(); });
    return shown;
}

// The texts of the window that do not fit their boxes, each with what is wrong. A text may reach past its box as far
// as allowed, by the control's name.
QStringList unfitTexts(QWidget *window, const QHash<QString, QMargins> &allowed = {})
{
    QStringList unfit;
    for (QLabel *label : shownLabels(window)) {
        const QString what = QStringLiteral("%1 \"%2\" (%3 x %4 px)")
                                 .arg(label->objectName(), label->text().trimmed())
                                 .arg(textBox(label).width())
                                 .arg(textBox(label).height());
        // A text kept to one line and cut short is drawn so, not wrapped.
        if (auto *own = qobject_cast<Label *>(label); own && own->isElided()) {
            unfit.append(what + QStringLiteral(": cut short"));
            continue;
        }
        const QMargins past = overflow(label);
        const QMargins allowance = allowed.value(label->objectName());
        if (past.left() > allowance.left() || past.top() > allowance.top() || past.right() > allowance.right() ||
            past.bottom() > allowance.bottom())
            unfit.append(what + QStringLiteral(": drawn past its box by %1 px left, %2 top, %3 right, %4 bottom")
                                    .arg(past.left())
                                    .arg(past.top())
                                    .arg(past.right())
                                    .arg(past.bottom()));
    }
    // A button's text, on one line with a margin of 4 pixels at either side.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * 4;
        if (button->isVisibleTo(window) && !button->text().isEmpty() && needed > button->width())
            unfit.append(QStringLiteral("%1 \"%2\": %3 px on a button of %4")
                             .arg(button->objectName(), button->text())
                             .arg(needed)
                             .arg(button->width()));
    }
    // A table's column names, each drawn on one line between margins of 4 pixels, and cut where it is wider.
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!header->isVisibleTo(window) || !header->model())
            continue;
        const QString table = header->parentWidget()->objectName();
        for (int section = 0; section < header->count(); ++section) {
            const QString name = header->model()->headerData(section, header->orientation()).toString();
            const int needed = header->fontMetrics().horizontalAdvance(name) + 2 * 4;
            if (needed > header->sectionSize(section))
                unfit.append(QStringLiteral("%1's column \"%2\": %3 px in a column of %4")
                                 .arg(table, name)
                                 .arg(needed)
                                 .arg(header->sectionSize(section)));
        }
    }
    // A chart's words: inside the chart, and none drawn over another.
    for (ScheduleChart *chart : window->findChildren<ScheduleChart *>()) {
        if (!chart->isVisibleTo(window))
            continue;
        // Drawn now, whether or not the screen has asked for it yet.
        chart->grab();
        const QList<ScheduleChart::DrawnWords> &words = chart->drawnWords();
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (!QRectF(chart->rect()).contains(words[i].room))
                unfit.append(QStringLiteral("%1 \"%2\": drawn past the chart").arg(chart->objectName(), words[i].text));
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                if (words[i].room.intersects(words[j].room))
                    unfit.append(QStringLiteral("%1 \"%2\": drawn over \"%3\"")
                                     .arg(chart->objectName(), words[i].text, words[j].text));
            }
        }
    }
    return unfit;
}

// The document of a schedule window (as "Save as PDF…" writes it), painted on a PDF writer: its texts as painted.
QList<ScheduleDocument::DrawnText> documentTexts(const ScheduleDocument &document, QRectF *page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(ScheduleDocument::resolution);
    writer.setPageLayout(document.pageLayout);
    QList<ScheduleDocument::DrawnText> drawn;
    if (!document.paint(&writer, &drawn))
        return {};
    *page = QRectF(0, 0, writer.width(), writer.height());
    return drawn;
}

// The texts of a document that do not fit: one that reaches past its room (the table's columns, the page's foot, the
// chart), a room past the page, or two texts over each other.
QStringList unfitDocumentTexts(const ScheduleDocument &document)
{
    QRectF page;
    const QList<ScheduleDocument::DrawnText> drawn = documentTexts(document, &page);
    QStringList unfit;
    if (drawn.isEmpty())
        return {QStringLiteral("the document could not be painted")};
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const ScheduleDocument::DrawnText &text = drawn[i];
        const QString what = QStringLiteral("page %1, \"%2\"").arg(text.page).arg(text.text);
        // Within a quarter of a unit (1/384 inch), what the text layout rounds.
        if (!text.room.adjusted(-0.25, -0.25, 0.25, 0.25).contains(text.took))
            unfit.append(what + QStringLiteral(": drawn past its room, %1 x %2 in %3 x %4")
                                    .arg(text.took.width())
                                    .arg(text.took.height())
                                    .arg(text.room.width())
                                    .arg(text.room.height()));
        if (!page.contains(text.room))
            unfit.append(what + QStringLiteral(": its room reaches past the page"));
        for (qsizetype j = i + 1; j < drawn.size() && drawn[j].page == text.page; ++j) {
            if (text.took.intersects(drawn[j].took))
                unfit.append(what + QStringLiteral(": drawn over \"%1\"").arg(drawn[j].text));
        }
    }
    return unfit;
}

// The glossary's rows: each term with its explanation, top to bottom.
const std::array<std::pair<const char *, const char *>, 6> glossaryRows = {{{"Label2", "Label4"},
                                                                            {"Label3", "Label5"},
                                                                            {"Label9", "Label10"},
                                                                            {"Label7", "Label8"},
                                                                            {"Label11", "Label12"},
                                                                            {"Label13", "Label14"}}};

// What is out of order in the help window's glossary: a term not level with its explanation, a row reaching into
// the next, terms outside the yellow column, the guide picture over the last row.
QStringList glossaryFaults(Form2 *help)
{
    auto rect = [help](const char *name) { return twips::geometry(help->control<QWidget>(QLatin1String(name))); };
    auto bottom = [](const twips::Rect &r) { return r.top + r.height; };
    QStringList faults;
    int rowsEnd = INT_MIN;
    for (const auto &[term, explanation] : glossaryRows) {
        if (rect(term).top != rect(explanation).top)
            faults.append(QStringLiteral("%1 and %2 are not level").arg(term, explanation));
        if (rect(term).top < rowsEnd)
            faults.append(
                QStringLiteral("%1 starts %2 twips inside the row above").arg(term).arg(rowsEnd - rect(term).top));
        rowsEnd = qMax(bottom(rect(term)), bottom(rect(explanation)));
        const twips::Rect column = rect("LabelLeft");
        if (rect(term).top < column.top || bottom(rect(term)) > bottom(column))
            faults.append(QStringLiteral("%1 lies outside the yellow column").arg(term));
    }
    if (rect("Picture1").top < rowsEnd)
        faults.append(QStringLiteral("the guide picture covers the last row"));
    return faults;
}

// Every text that lupdate finds in the sources, translated as itself in brackets: "Help" becomes "[Help]". A text
// that lupdate does not find keeps no translation and shows without brackets.
class PseudoTranslator final : public QTranslator {
public:
    // Reads the texts from a .ts file that lupdate wrote (the build's extraction, TALLIMO_EXTRACTED_TEXTS).
    bool readExtraction(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader ts(&file);
        QString context;
        QString source;
        QString comment;
        while (!ts.atEnd()) {
            ts.readNext();
            if (ts.isStartElement()) {
                if (ts.name() == QLatin1String("name"))
                    context = ts.readElementText();
                else if (ts.name() == QLatin1String("message"))
                    source = comment = QString();
                else if (ts.name() == QLatin1String("source"))
                    source = ts.readElementText();
                else if (ts.name() == QLatin1String("comment"))
                    comment = ts.readElementText();
            } else if (ts.isEndElement() && ts.name() == QLatin1String("message")) {
                m_texts.insert(context + QLatin1Char('\n') + source + QLatin1Char('\n') + comment);
            }
        }
        return !ts.hasError() && !m_texts.isEmpty();
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        const QString key = QLatin1String(context) + QLatin1Char('\n') + QString::fromUtf8(source) + QLatin1Char('\n') +
                            QString::fromUtf8(disambiguation);
        return m_texts.contains(key) ? QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']') : QString();
    }

private:
    QSet<QString> m_texts;
};

// A translation of a few texts, as a test gives them: (context, English) to the translation.
class FixtureTranslator final : public QTranslator {
public:
    explicit FixtureTranslator(const QHash<QPair<QString, QString>, QString> &texts) : m_texts(texts) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_texts.value({QLatin1String(context), QString::fromUtf8(source)});
    }

private:
    QHash<QPair<QString, QString>, QString> m_texts;
};

// Texts that are words of no language, and Tallimo's own name, which are the same in every language: numbers and
// signs (results, the version), the "X" that closes a window, the web address.
bool sameInEveryLanguage(const QString &text)
{
    static const QStringList names = {QStringLiteral("Tallimo"), QStringLiteral("X"),
                                      QStringLiteral("www.morvane.example")};
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }) || names.contains(text);
}

// The texts of the window that a person sees or hears and that are not bracketed by the pseudo-translation: the
// labels' texts, the tool tips and actions of its controls, and every name and description in its accessibility
// tree, which a screen reader reads (the items inside a control too, such as a table's headers).
QStringList unbracketedTexts(QWidget *window)
{
    QStringList found;
    auto check = [&found](const QString &what, QString text) {
        text = text.trimmed();
        if (!sameInEveryLanguage(text) && !(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))))
            found.append(what + QStringLiteral(": \"") + text + QLatin1Char('"'));
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        const QString name = widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget))
            check(name, label->text());
        check(name + QStringLiteral("'s tool tip"), widget->toolTip());
        for (const QAction *action : widget->actions())
            check(name + QStringLiteral("'s action"), action->text());
    }
    std::function<void(QAccessibleInterface *)> read = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        const QString name = node->object() ? node->object()->objectName() : QString();
        check(name + QStringLiteral("'s accessible name"), node->text(QAccessible::Name));
        check(name + QStringLiteral("'s accessible description"), node->text(QAccessible::Description));
        for (int i = 0; i < node->childCount(); ++i)
            read(node->child(i));
    };
    read(QAccessible::queryAccessibleInterface(window));
    return found;
}

void closeEveryWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    deleteClosedWindows();
}

// The languages under test: English first, then those Tallimo is translated into; with TALLIMO_TEST_SCRIPT, only
// those written in it ("japanese", or "latin" for all the others), for a run in the faces of that script.
QStringList everyLanguage()
{
    QStringList languages = QStringList{QStringLiteral("en")} + translation::languages();
    const QString script = qEnvironmentVariable("TALLIMO_TEST_SCRIPT");
    if (!script.isEmpty())
        languages.removeIf([&script](const QString &language) {
            return (language == QLatin1String("ja")) != (script == QLatin1String("japanese"));
        });
    return languages;
}

// The face that draws a text in a font: the one its last glyphs come from.
QString drawingFace(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.last().rawFont().familyName();
}

// The names a font file gives its family: the typographic family (name 16), which a face's weights and styles
// share ("Noto Sans CJK JP" in Noto Sans CJK JP Black), or where the file has none its family (name 1); in every
// language the file writes them in (IPAGothic and IPAゴシック).
QSet<QString> familyNames(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    const auto word = [&table](qsizetype at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : quint16(0);
    };
    const int count = word(2);
    const int strings = word(4);
    QMultiHash<int, QString> names;
    for (int record = 0; record < count; ++record) {
        const qsizetype at = 6 + 12 * qsizetype(record);
        const int platform = word(at);
        const int nameId = word(at + 6);
        const QByteArray bytes = table.mid(strings + word(at + 10), word(at + 8));
        if (nameId != 1 && nameId != 16)
            continue;
        if (platform == 0 || platform == 3) {
            QString name(bytes.size() / 2, Qt::Uninitialized);
            for (qsizetype i = 0; i < name.size(); ++i)
                name[i] = QChar(qFromBigEndian<quint16>(bytes.constData() + 2 * i));
            names.insert(nameId, name);
        } else if (platform == 1) {
            names.insert(nameId, QString::fromLatin1(bytes));
        }
    }
    const QList<QString> family = names.contains(16) ? names.values(16) : names.values(1);
    return QSet<QString>(family.begin(), family.end());
}

bool speak(const QString &language)
{
    return translation::use(language == QLatin1String("en") ? QString() : language);
}

QString scale()
{
    return QString::number(qApp->devicePixelRatio()) + QLatin1Char('x');
}

void keep(QWidget *window, const QString &language, const QString &scene)
{
    const QString folder = QStringLiteral("screenshots/languages/") + scale();
    QDir().mkpath(folder);
    window->grab().save(QStringLiteral("%1/%2-%3.png")
                            .arg(folder, language, QString(scene).replace(QLatin1Char(' '), QLatin1Char('-'))));
}

} // namespace

class TestLanguages final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTextFits_data();
    void everyTextFits();
    void theGlossaryKeepsItsOrderAndBothEnds_data();
    void theGlossaryKeepsItsOrderAndBothEnds();
    void everyScheduleSentenceFits_data();
    void everyScheduleSentenceFits();
    void everyDocumentTextFits_data();
    void everyDocumentTextFits();
    void aLongerExplanationMovesTheRowsBelow();
    void anOverLongTranslationIsFound_data();
    void anOverLongTranslationIsFound();

    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void anUntranslatedTextIsFound();

    void theSessionChoosesTheLanguage_data();
    void theSessionChoosesTheLanguage();
    void qtsOwnTextsComeInTheSameLanguage_data();
    void qtsOwnTextsComeInTheSameLanguage();
};

void TestLanguages::initTestCase()
{
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
    QCOMPARE(translation::languages(), QStringList({"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR"}));
    // Japanese is drawn in a font of the desktop's fallback (fonts-ipafont-gothic here); without one its texts
    // would be boxes, of no use to measure.
    QVERIFY2(!QFontDatabase::families(QFontDatabase::Japanese).isEmpty(), "no font for Japanese is installed");
    // A run meant for a machine without a family (TALLIMO_TEST_MACHINE_LACKS), and for one face of its script
    // (TALLIMO_TEST_FACE, which fontconfig's configuration leaves alone for it), measures in that face or not at all.
    const QString lacking = qEnvironmentVariable("TALLIMO_TEST_MACHINE_LACKS");
    if (!lacking.isEmpty())
        QVERIFY2(QFontDatabase::styles(lacking).isEmpty(), qPrintable(lacking + QStringLiteral(" is there")));
    const QString face = qEnvironmentVariable("TALLIMO_TEST_FACE");
    if (face.isEmpty())
        return;
    if (everyLanguage() == QStringList{QStringLiteral("ja")}) {
        // The only face for Japanese, so that every Japanese glyph comes from it. A desktop may have more of its
        // weights (fonts-noto-cjk-extra's Noto Sans CJK JP Black and the others, each a family of its own name as
        // well), which are that face; in a Japanese session fontconfig names a family in Japanese (IPAゴシック).
        const QSet<QString> meant = familyNames(QRawFont::fromFont(QFont(face)));
        QVERIFY2(!meant.isEmpty(), qPrintable(face + QStringLiteral(" has no family name")));
        for (const QString &family : QFontDatabase::families(QFontDatabase::Japanese))
            QVERIFY2(familyNames(QRawFont::fromFont(QFont(family))).intersects(meant),
                     qPrintable(family + QStringLiteral(" is a face other than ") + face));
    } else {
        for (const appearance::Weight weight : {appearance::Weight::Regular, appearance::Weight::Bold})
            QCOMPARE(drawingFace(appearance::arial(12, weight), QStringLiteral("Aa")), face);
    }
}

void TestLanguages::cleanup()
{
    closeEveryWindow();
    translation::use(QString());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLanguages::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scene");
    for (const QString &language : everyLanguage()) {
        const QList<Scene> scenes = everyScene();
        for (int i = 0; i < scenes.size(); ++i)
            QTest::addRow("%s, %s", qPrintable(language), scenes[i].name) << language << i;
    }
}

void TestLanguages::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(int, scene);

    const Scene shown = everyScene().at(scene);
    // The boxes were drawn for the English texts, and one of them cuts a little of its text at some scales: the help
    // window's title loses the bottom of its "p" at 1.5 and 2. It stays as it is, and a translation may reach as far
    // past it as the English text does, and no further. Every other text fits, in English too.
    const QStringList cutInEnglish = {QStringLiteral("Form2/Label1")};
    QHash<QString, QMargins> english;
    {
        QWidget *window = shown.open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (QLabel *label : shownLabels(window)) {
            if (cutInEnglish.contains(window->objectName() + QLatin1Char('/') + label->objectName()))
                english.insert(label->objectName(), overflow(label));
        }
        closeEveryWindow();
    }

    QVERIFY(speak(language));
    QWidget *window = shown.open();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    keep(window, language, QLatin1String(shown.name));
    const QStringList unfit = unfitTexts(window, english);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
}

void TestLanguages::theGlossaryKeepsItsOrderAndBothEnds_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : everyLanguage())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::theGlossaryKeepsItsOrderAndBothEnds()
{
    QFETCH(QString, language);

    QVERIFY(speak(language));
    Form2 help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QStringList faults = glossaryFaults(&help);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // A screen reader meets each term just before its explanation, in the glossary's order.
    QStringList read;
    for (const QWidget *control : help.readingOrder()) {
        for (const auto &[term, explanation] : glossaryRows) {
            if (control->objectName() == QLatin1String(term) || control->objectName() == QLatin1String(explanation))
                read.append(control->objectName());
        }
    }
    QStringList inOrder;
    for (const auto &[term, explanation] : glossaryRows)
        inOrder << QLatin1String(term) << QLatin1String(explanation);
    QCOMPARE(read, inOrder);

    auto top = [&help](const char *name) { return twips::geometry(help.control<QWidget>(QLatin1String(name))).top; };
    QMap<QString, int> first;
    for (const ScrollingControl &content : helpScrollingSet)
        first[QLatin1String(content.name)] = top(content.name);
    // In English every control is where it was designed to be.
    if (language == QLatin1String("en")) {
        for (const ScrollingControl &content : helpScrollingSet)
            QCOMPARE(first[QLatin1String(content.name)], content.firstTop);
        QCOMPARE(twips::geometry(help.control<QWidget>(QStringLiteral("LabelLeft"))).height, 6375);
    }

    // Held, Scroll Up stops with the guide picture where it stops in English, and Scroll Down brings everything back.
    auto *up = help.findChild<QTimer *>(QStringLiteral("Timer1"));
    up->start();
    int ticks = 0;
    while (up->isActive() && ticks < 1000) {
        help.scrollUpTick();
        ++ticks;
    }
    QCOMPARE(top("Picture1"), 600);
    QCOMPARE(ticks, (first[QStringLiteral("Picture1")] - 600) / 100);
    auto *down = help.findChild<QTimer *>(QStringLiteral("Timer2"));
    down->start();
    while (down->isActive() && ticks < 2000) {
        help.scrollDownTick();
        ++ticks;
    }
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        QCOMPARE(top(qPrintable(it.key())), it.value());
}

void TestLanguages::everyScheduleSentenceFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : everyLanguage())
        QTest::newRow(qPrintable(language)) << language;
}

// The sentences that stand in for a table, most of which no result of the main window leads to, each in the box that
// shows it; the sentence of an outdated schedule with the longest result a schedule has; and what becomes of a save or
// a print, with the worked example's name and a file there before, where the line under the table is.
void TestLanguages::everyScheduleSentenceFits()
{
    QFETCH(QString, language);

    QVERIFY(speak(language));
    const QList<Scene> scenes = everyScene();
    const auto refused = std::find_if(scenes.cbegin(), scenes.cend(),
                                      [](const Scene &scene) { return qstrcmp(scene.name, "schedule refused") == 0; });
    QVERIFY(refused != scenes.cend());
    QWidget *window = refused->open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *sentence = window->findChild<Label *>(QStringLiteral("Label3"));
    auto *heading = window->findChild<Label *>(QStringLiteral("Label2"));
    QVERIFY(sentence && heading);
    // The scene shows a refusal, not a table.
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("Table1"))->isVisible());
    const ScheduleTexts words(systemRegionalSettings());
    QStringList unfit;
    for (int refusal = int(calc::ScheduleRefusal::NoResult); refusal <= int(calc::ScheduleRefusal::TooLarge);
         ++refusal) {
        for (const calc::CalculatorKind kind :
             {calc::CalculatorKind::AmortizedLoan, calc::CalculatorKind::EffectiveRate}) {
            sentence->setText(words.refusal(kind, calc::ScheduleRefusal(refusal)));
            unfit += unfitTexts(window);
        }
    }
    heading->setText(ScheduleTexts::outdated(QStringLiteral("$ 10,000,000,000,000.00")));
    unfit += unfitTexts(window);
    auto *note = window->findChild<Label *>(QStringLiteral("Label4"));
    const QString file =
        ScheduleDocument::fileName(ScheduleOutput::documentName(calc::CalculatorKind::AmortizedLoan,
                                                                {"200000", "6", "360"}, systemRegionalSettings(), true),
                                   QStringLiteral(".pdf"));
    for (int outcome = int(ScheduleOutput::Outcome::Saved); outcome <= int(ScheduleOutput::Outcome::NotPrinted);
         ++outcome) {
        note->setText(
            ScheduleOutput::sentence(ScheduleOutput::Outcome(outcome), file, QStringLiteral("Documents"), true));
        unfit += unfitTexts(window);
    }

    // What a what-if entry says: each entry's problem, quoting the longest caption, and what extras change, with
    // the largest figures; in the window whose entries are shown.
    const auto wrong = std::find_if(scenes.cbegin(), scenes.cend(), [](const Scene &scene) {
        return qstrcmp(scene.name, "schedule with a wrong entry") == 0;
    });
    QVERIFY(wrong != scenes.cend());
    for (QWidget *shown : QApplication::topLevelWidgets())
        shown->close();
    deleteClosedWindows();
    window = wrong->open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    sentence = window->findChild<Label *>(QStringLiteral("Label3"));
    auto *answer = window->findChild<Label *>(QStringLiteral("Label12"));
    QVERIFY(answer && answer->isVisible());
    // The deposit's caption belongs to savings, whose entries this window has not made.
    QString longest = QCoreApplication::translate("WhatIfEntries", "Deposit each month");
    for (const char *caption : {"Label6", "Label7", "Label8", "Label9", "Label10"}) {
        const QString text = window->findChild<Label *>(QLatin1String(caption))->text();
        longest = text.size() > longest.size() ? text : longest;
    }
    // The answer to the years quotes their caption.
    const QString within = window->findChild<Label *>(QStringLiteral("Label10"))->text();
    const calc::Schedule loan = calc::schedule(calc::CalculatorKind::AmortizedLoan, {"9999999999999.99", "6", "1200"});
    for (int problem = int(calc::EntryProblem::NotANumber); problem <= int(calc::EntryProblem::AlreadyEnds);
         ++problem) {
        sentence->setText(words.entryProblem(loan, calc::EntryProblem(problem), longest, 1200));
        answer->setText(words.payoff(loan, {calc::EntryProblem(problem), 0, 0, 1200}, within));
        unfit += unfitTexts(window);
    }
    answer->setText(words.payoff(loan, {calc::EntryProblem::None, 1199, calc::maxCents, 1199}, within));
    // Paid off a year and eleven months sooner, or as agreed, with the largest amounts.
    calc::Extras extras;
    extras.eachMonth = calc::maxCents / 1000;
    for (const int from : {1, 1200}) {
        extras.from = from;
        sentence->setText(words.whatIfTotals(loan, calc::withExtras(loan, extras)));
        unfit += unfitTexts(window);
    }
    // A rate change's problems, quoting the longest caption of a change with its number, and what changes do with
    // the largest figures: five changes with extras, paid off sooner; one with a term that ends later.
    QString changeCaption;
    for (const char *caption : {"From payment", "rate", "over"}) {
        const QString text = QCoreApplication::translate("RateChangeList", caption);
        changeCaption = text.size() > changeCaption.size() ? text : changeCaption;
    }
    changeCaption = QCoreApplication::translate("RateChangeList", "%1, rate change %2").arg(changeCaption).arg(5);
    for (int problem = int(calc::EntryProblem::BeforeTheFirst); problem <= int(calc::EntryProblem::PastMostPayments);
         ++problem) {
        sentence->setText(words.entryProblem(loan, calc::EntryProblem(problem), changeCaption, 1200));
        unfit += unfitTexts(window);
    }
    const calc::Schedule largest =
        calc::schedule(calc::CalculatorKind::AmortizedLoan, {"9999999999999.99", "6", "360"});
    const std::vector<calc::RateChangeTexts> five{
        {"61", "7.25", ""}, {"121", "8.125", "180"}, {"181", "9", ""}, {"241", "7.5", ""}, {"271", "6.75", ""}};
    const std::vector<calc::RateChangeTexts> later{{"61", "7.125", "1140"}};
    const calc::WhatIfTexts extra{"9999999999.99", "", "", "", "", ""};
    for (const auto &[texts, changes] : {std::pair(extra, five), std::pair(calc::WhatIfTexts{}, later)}) {
        const calc::WhatIf changed = calc::whatIf(largest, texts, changes);
        QVERIFY(!changed.refused() && !changed.schedule.refused());
        sentence->setText(words.rateTotals(largest, changed.schedule));
        unfit += unfitTexts(window);
    }
    const calc::Schedule savings =
        calc::schedule(calc::CalculatorKind::CompoundInterest, {"999999999.99", "5", "999.5", "12"});
    sentence->setText(words.whatIfTotals(savings, calc::withExtras(savings, {0, 0, 0, 0, 99999999})));
    unfit += unfitTexts(window);
    unfit.removeDuplicates();
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
}

void TestLanguages::everyDocumentTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scene"); // -1: the loan of the largest amount a schedule counts
    const QList<Scene> scenes = everyScene();
    for (const QString &language : everyLanguage()) {
        for (int i = 0; i < scenes.size(); ++i) {
            if (QLatin1String(scenes[i].name).startsWith(QLatin1String("schedule of ")))
                QTest::addRow("%s, %s", qPrintable(language), scenes[i].name) << language << i;
        }
        QTest::addRow("%s, the largest loan", qPrintable(language)) << language << -1;
    }
}

// The schedule as "Save as PDF…" and "Print…" make it, in every language: every text inside its room on the page,
// the table's columns, its names and figures, apart, and none over another.
void TestLanguages::everyDocumentTextFits()
{
    QFETCH(QString, language);
    QFETCH(int, scene);

    QVERIFY(speak(language));
    QWidget *window =
        scene >= 0
            ? everyScene().at(scene).open()
            : scenes::scheduleOf(4, {QStringLiteral("9999999999999.99"), QStringLiteral("6"), QStringLiteral("360")});
    auto *schedule = qobject_cast<frmSchedule *>(window);
    QVERIFY(schedule);
    const QStringList unfit = unfitDocumentTexts(schedule->document());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.mid(0, 20).join(QLatin1Char('\n'))));
}

// A translation whose explanation needs more lines than its box makes its row taller; the rows below, the end of the
// yellow column and the guide picture move down, and the arrows reach further.
void TestLanguages::aLongerExplanationMovesTheRowsBelow()
{
    const QString longer = QStringLiteral("Interest calculated on the initial principal and also on the accumulated "
                                          "interest of previous periods of a deposit or loan, and so on, again and "
                                          "again, for as many periods as the deposit or the loan runs.");
    FixtureTranslator fixture({{{QStringLiteral("Form2"), QStringLiteral("Interest calculated on the initial "
                                                                         "principal and also on the accumulated "
                                                                         "interest of previous periods of a deposit "
                                                                         "or loan.")},
                                longer}});
    QCoreApplication::installTranslator(&fixture);
    Form2 help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    keep(&help, QStringLiteral("fixture"), QStringLiteral("longer explanation"));
    QCoreApplication::removeTranslator(&fixture);

    auto rect = [&help](const char *name) { return twips::geometry(help.control<QWidget>(QLatin1String(name))); };
    const int lines = help.control<QLabel>(QStringLiteral("Label5"))
                          ->fontMetrics()
                          .boundingRect(QRect(0, 0, twips::toPixels(4215), 10000), Qt::TextWordWrap, longer)
                          .height();
    QCOMPARE(rect("Label5").height, lines * 15);
    QVERIFY(rect("Label5").height > 735);
    const int grown = rect("Label5").height - 735;
    // The rows above stay; those below move by as much; the picture by whole steps of the scroll.
    QCOMPARE(rect("Label2").top, 1080);
    QCOMPARE(rect("Label3").top, 1920);
    for (const char *name : {"Label9", "Label10"})
        QCOMPARE(rect(name).top, 3000 + grown);
    for (const char *name : {"Label13", "Label14"})
        QCOMPARE(rect(name).top, 6360 + grown);
    const int moved = rect("Picture1").top - 7200;
    QVERIFY(moved >= grown && moved < grown + 100 && moved % 100 == 0);
    QCOMPARE(rect("LabelLeft").height, 6375 + moved);
    const QStringList faults = glossaryFaults(&help);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QStringList unfit = unfitTexts(&help);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
}

void TestLanguages::anOverLongTranslationIsFound_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("fault");

    auto row = [](const char *tag, const char *context, const char *english, const char *translation, int scene,
                  const char *label, const char *fault) {
        QTest::newRow(tag) << QString::fromUtf8(context) << QString::fromUtf8(english) << QString::fromUtf8(translation)
                           << scene << QString::fromUtf8(label) << QString::fromUtf8(fault);
    };
    // A menu entry that wraps onto a second line, below its box.
    row("menu entry", "Form1", "Amortized Loan", "Kredit mit monatlicher Rate", 0, "Label4", "bottom");
    // A word too long for a glossary term, past its right edge.
    row("glossary term", "Form2", "Effective Rate:", "Effektivjahreszinssatz:", 8, "Label9", "right");
    // A right-aligned caption, past its left edge onto the row bar.
    row("caption", "Form1", "Monthly Payment Amount", "Monatlicher_Zahlungsbetrag_der_Rate", 5, "Label9", "left");
    // The result field's prompt, which keeps to one line: cut short.
    row("prompt", "Form1", "Click to calculate", "Zum Berechnen hier klicken", 1, "Label14", "cut short");
    // A column name wider than its column, even with the others as narrow as their figures, and a chart's title
    // wider than the chart, in a word that no line can break (a title of several words takes another line).
    row("column", "ScheduleTexts", "Balance", "Restschuld nach dieser monatlichen Rate an die Bank", 11,
        "Table1's column", "px in a column");
    row("chart title", "frmSchedule", "Each year's payments", "Jahreszahlungsaufteilungsübersichtsdarstellungsdiagramm",
        11, "Chart1", "drawn past the chart");
}

void TestLanguages::anOverLongTranslationIsFound()
{
    QFETCH(QString, context);
    QFETCH(QString, english);
    QFETCH(QString, translation);
    QFETCH(int, scene);
    QFETCH(QString, label);
    QFETCH(QString, fault);

    FixtureTranslator fixture({{{context, english}, translation}});
    QCoreApplication::installTranslator(&fixture);
    QWidget *window = everyScene().at(scene).open();
    QCoreApplication::removeTranslator(&fixture);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    keep(window, QStringLiteral("fixture"), QLatin1String(QTest::currentDataTag()));
    const QStringList unfit = unfitTexts(window);
    QCOMPARE(unfit.size(), 1);
    QVERIFY2(unfit[0].startsWith(label + QStringLiteral(" \"") + translation + QLatin1Char('"')), qPrintable(unfit[0]));
    const QStringList names = {"left", "top", "right", "bottom"};
    if (!names.contains(fault)) {
        QVERIFY2(unfit[0].contains(fault), qPrintable(unfit[0]));
    } else {
        static const QRegularExpression past(QStringLiteral("(\\d+) px left, (\\d+) top, (\\d+) right, (\\d+) bottom"));
        const QRegularExpressionMatch sides = past.match(unfit[0]);
        QVERIFY2(sides.hasMatch(), qPrintable(unfit[0]));
        for (int side = 0; side < 4; ++side)
            QVERIFY2((sides.captured(side + 1).toInt() > 0) == (names[side] == fault), qPrintable(unfit[0]));
    }
}

void TestLanguages::everyShownTextIsTranslated_data()
{
    QTest::addColumn<int>("scene");
    const QList<Scene> scenes = everyScene();
    for (int i = 0; i < scenes.size(); ++i)
        QTest::newRow(scenes[i].name) << i;
}

void TestLanguages::everyShownTextIsTranslated()
{
    QFETCH(int, scene);

    PseudoTranslator pseudo;
    QVERIFY(pseudo.readExtraction(QStringLiteral(TALLIMO_EXTRACTED_TEXTS)));
    QCoreApplication::installTranslator(&pseudo);
    const Scene shown = everyScene().at(scene);
    QWidget *window = shown.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    keep(window, QStringLiteral("pseudo"), QLatin1String(shown.name));
    QStringList unbracketed = unbracketedTexts(window);
    // A schedule's document too, as it is saved and printed.
    if (auto *schedule = qobject_cast<frmSchedule *>(window); schedule && !schedule->tableText().isEmpty()) {
        QRectF page;
        for (const ScheduleDocument::DrawnText &drawn : documentTexts(schedule->document(), &page)) {
            const QString text = drawn.text.trimmed();
            if (!sameInEveryLanguage(text) && !(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))))
                unbracketed.append(QStringLiteral("the document's page %1: \"%2\"").arg(drawn.page).arg(text));
        }
        unbracketed.removeDuplicates();
    }
    closeEveryWindow();
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(unbracketed.isEmpty(), qPrintable(unbracketed.join(QLatin1Char('\n'))));
}

// A text shown without a translation, as one set straight from the English would be, is found.
void TestLanguages::anUntranslatedTextIsFound()
{
    PseudoTranslator pseudo;
    QVERIFY(pseudo.readExtraction(QStringLiteral(TALLIMO_EXTRACTED_TEXTS)));
    QCoreApplication::installTranslator(&pseudo);
    Form1 *form = scenes::withCalculator(2);
    form->control<Label>(QStringLiteral("Label12"))->setText(QStringLiteral("Compoundings per Year"));
    form->control<Label>(QStringLiteral("Label8"))->setToolTip(QStringLiteral("Help"));
    const QStringList unbracketed = unbracketedTexts(form);
    QCoreApplication::removeTranslator(&pseudo);
    // Each is found where it is seen and again where assistive technology reads it; nothing else is.
    QCOMPARE(unbracketed, QStringList({"Label8's tool tip: \"Help\"", "Label12: \"Compoundings per Year\"",
                                       "Label8's accessible description: \"Help\"",
                                       "Label12's accessible name: \"Compoundings per Year\""}));
}

void TestLanguages::theSessionChoosesTheLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");

    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "ja";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portuguese, its usual form") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "";
    QTest::newRow("English") << QStringList{"en-US", "en"} << "";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("Swedish, then French") << QStringList{"sv-SE", "fr-CA"} << "fr";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestLanguages::theSessionChoosesTheLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);

    QCOMPARE(translation::languageFor(preferred), language);
}

void TestLanguages::qtsOwnTextsComeInTheSameLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translation::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// A field's context menu, which Qt makes, speaks the language of the windows.
void TestLanguages::qtsOwnTextsComeInTheSameLanguage()
{
    QFETCH(QString, language);

    QStringList english;
    {
        TextField field(QStringLiteral("Text1"), nullptr);
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                english.append(action->text());
    }
    QVERIFY(english.join(QLatin1Char(' ')).contains(QStringLiteral("Select All")));

    QVERIFY(speak(language));
    TextField field(QStringLiteral("Text1"), nullptr);
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList translated;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            translated.append(action->text());
    QCOMPARE(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
