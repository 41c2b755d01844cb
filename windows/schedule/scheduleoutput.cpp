#include "scheduleoutput.h"

#include "numbers.h"
#include "scheduleprinting.h"
#include "scheduletexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

using calc::CalculatorKind;

namespace {

// The folder of the last save of this session.
QString lastFolder;

// The printing module, loaded the first time it is needed; nullptr when it cannot be.
SchedulePrinting *printingModule()
{
    static SchedulePrinting *const loaded = [] {
        QPluginLoader loader(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TALLIMO_PRINTING_MODULE)));
        auto *module = qobject_cast<SchedulePrinting *>(loader.instance());
        if (!module)
            qWarning("Tallimo cannot load its printing module: %s", qPrintable(loader.errorString()));
        return module;
    }();
    return loaded;
}

} // namespace

QString ScheduleOutput::documentName(CalculatorKind kind, const QStringList &fields,
                                     const calc::RegionalSettings &settings, bool whatIf, const QString &rateChanges)
{
    QString name = documentName(kind, fields, settings);
    if (!rateChanges.isEmpty())
        //: A loan's name for its document and file (%1) with its rate changes (%2: "7.5 % from payment 61").
        name = tr("%1, %2", "a loan and its rate changes").arg(name, rateChanges);
    if (!whatIf)
        return name;
    if (kind == CalculatorKind::CompoundInterest)
        //: Added to the name a savings schedule is saved under (%1) when a deposit each month is entered.
        return tr("%1, with a deposit each month").arg(name);
    //: Added to the name a loan's schedule is saved under (%1) when extra payments are entered.
    return tr("%1, with extra payments").arg(name);
}

QString ScheduleOutput::documentName(CalculatorKind kind, const QStringList &fields,
                                     const calc::RegionalSettings &settings)
{
    const ScheduleTexts words(settings);
    const auto value = [&fields](int number) {
        return calc::readNumber(fields.value(number - 1).toStdString()).value_or(0);
    };
    // An amount without "$ ", and without cents where it has none.
    const auto amount = [&](int number) {
        const double typed = value(number);
        return QString::fromStdString(calc::formatFixed(typed, typed == std::floor(typed) ? 0 : 2, settings, "", ""));
    };
    const QString rate = words.count(value(kind == CalculatorKind::EffectiveRate ? 1 : 2)) + QStringLiteral(" %");
    switch (kind) {
    case CalculatorKind::AmortizedLoan: {
        const double payments = value(3);
        if (payments == 1)
            //: The name the schedule of a loan repaid in one payment is saved or printed under, also its file's name
            //: (so without slashes, colons or * ? " < > |): the amount borrowed and the yearly rate (with its "%").
            return tr("Loan %1 at %2 in one payment").arg(amount(1), rate);
        //: The name a loan's schedule is saved or printed under, also its file's name (so without slashes, colons or *
        //: ? " < > |): the amount borrowed, the yearly rate (with its "%") and the number of monthly payments (more
        //: than one).
        return tr("Loan %1 at %2 over %3 payments", nullptr, int(payments)).arg(amount(1), rate, words.count(payments));
    }
    case CalculatorKind::RemainingBalance: {
        const double payments = value(3), toCome = payments - value(4);
        //: The name a remaining balance's schedule is saved or printed under, also its file's name (so without
        //: slashes, colons or * ? " < > |): the monthly payment, the yearly rate, the payments still to come and all
        //: the payments.
        return tr("Payments of %1 at %2, %3 of %4 to come", nullptr, int(toCome))
            .arg(amount(1), rate, words.count(toCome), words.count(payments));
    }
    case CalculatorKind::CompoundInterest:
        //: The name a savings schedule is saved or printed under, also its file's name (so without
        //: slashes, colons or * ? " < > |): the deposit, the yearly rate, how often it is compounded ("12 times a
        //: year") and for how long ("10 years").
        return tr("Savings %1 at %2 compounded %3 for %4")
            .arg(amount(1), rate, words.timesAYear(value(4)), words.years(value(3)));
    case CalculatorKind::SimpleInterest:
        //: The name a simple-interest schedule is saved or printed under, also its file's name (so without
        //: slashes, colons or * ? " < > |): the principal, the yearly rate and for how long ("10 years").
        return tr("Simple interest on %1 at %2 for %3").arg(amount(1), rate, words.years(value(3)));
    case CalculatorKind::EffectiveRate:
        //: The name the table of effective rates is saved or printed under, also its file's name (so without
        //: slashes, colons or * ? " < > |): the nominal rate and how often it is compounded ("12 times a year").
        return tr("Effective rate of %1 compounded %2").arg(rate, words.timesAYear(value(2)));
    }
    return {};
}

QString ScheduleOutput::proposedPath(const QString &fileName)
{
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString ScheduleOutput::askWhereToSave(QWidget *parent, const QString &proposed)
{
    //: The title of the file dialog of "Save as PDF…".
    QFileDialog dialog(parent, tr("Save the Schedule as a PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: The kind of file the dialog of "Save as PDF…" offers; the "(*.pdf)" stays as it is.
    dialog.setNameFilter(tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString ScheduleOutput::save(const ScheduleDocument &document, const QString &path)
{
    const QFileInfo target(path);
    const QString file = target.fileName();
    const QDir folder = target.absoluteDir();
    const QString folderName = folder.isRoot() ? QDir::toNativeSeparators(folder.absolutePath()) : folder.dirName();
    const bool kept = target.exists();
    if (!folder.exists())
        return sentence(Outcome::NoFolder, file, folderName);
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly))
        return sentence(Outcome::NotAllowed, file, folderName, kept);
    // A document left unfinished is thrown away with the temporary file.
    if (!document.writePdf(&output) || !output.commit())
        return sentence(Outcome::NotWhole, file, folderName, kept);
    lastFolder = folder.absolutePath();
    return sentence(Outcome::Saved, file, folderName);
}

QString ScheduleOutput::print(QWidget *parent, const ScheduleDocument &document)
{
    SchedulePrinting *module = printingModule();
    if (!module)
        return sentence(Outcome::NoPrinting);
    const SchedulePrinting::Outcome outcome =
        // Named as its file would be: Qt's own print dialog proposes a file of that name when printing to one, and
        // takes what follows the name's last dot for a suffix.
        module->print(parent, ScheduleDocument::fileName(document.name, QStringLiteral(".pdf")), document.pageLayout,
                      ScheduleDocument::resolution,
                      [&document](QPagedPaintDevice *device) { return document.paint(device); });
    return outcome == SchedulePrinting::Outcome::Failed ? sentence(Outcome::NotPrinted) : QString();
}

QString ScheduleOutput::sentence(Outcome outcome, const QString &file, const QString &folder, bool kept)
{
    //: Said after a save that failed, when a file of the chosen name was there before.
    const QString left = kept ? QLatin1Char(' ') + tr("The file there before is unchanged.") : QString();
    switch (outcome) {
    case Outcome::Saved:
        //: Said when "Save as PDF…" has saved the file: %1 is the file's name, %2 the name of its folder.
        return tr("Saved as “%1” in the folder “%2”.").arg(file, folder);
    case Outcome::NoFolder:
        //: Said when "Save as PDF…" fails: %1 is the name of the folder chosen for the file.
        return tr("Not saved: the folder “%1” does not exist.").arg(folder) + left;
    case Outcome::NotAllowed:
        //: Said when "Save as PDF…" fails: %1 is the name of the folder chosen for the file.
        return tr("Not saved: Tallimo may not write in the folder “%1”.").arg(folder) + left;
    case Outcome::NotWhole:
        //: Said when "Save as PDF…" fails while writing the file.
        return tr("Not saved: the file could not be written whole (the disk may be full, or the file open in another "
                  "program).") +
               left;
    case Outcome::NoPrinting:
        //: Said when "Print…" cannot open the print dialog: a part of the installed program is missing.
        return tr("The schedule cannot be printed: Tallimo's printing module is missing.");
    case Outcome::NotPrinted:
        //: Said when the printer or the print to a file reports an error.
        return tr("The schedule could not be printed.");
    }
    return {};
}
