// Hard-copy jobs: the print run's document, the graphic files, and the switch of the
// drawing target.
#include "kit/kit_hardcopy.h"

#include "kit/detail/kit_cgm_writer.h"
#include "kit/detail/kit_dxf_writer.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_printer_device.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/detail/kit_vector_device.h"
#include "kit/detail/kit_wmf_writer.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_file_replacement.h"
#include "kit/kit_files.h"

#include <QFileInfo>
#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The page of graphic files: 10 x 8 inches in thousandths, landscape.
constexpr int kFileWidth = 10000;
constexpr int kFileHeight = 8000;

constexpr int kDxf = 8;
constexpr int kCgm = 9;
constexpr int kWmf = 11;

// The working file as Qt writes a PDF into it: each write goes whole to the descriptor,
// and the reason the first failed write gave is kept to be named (a buffered file that
// fails only as it is flushed has lost it).
class PdfOutput : public QIODevice {
  public:
    explicit PdfOutput(int handle) : handle_(handle) {}
    // Why a write failed; blank while none has.
    const std::string& Reason() const { return reason_; }
    bool seek(qint64 position) override
    {
        return QIODevice::seek(position) && ::lseek(handle_, position, SEEK_SET) == position;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (!reason_.empty())
            return -1;
        std::int64_t done = 0;
        IFileWrite(handle_, data, length, done);
        if (done == length)
            return length;
        reason_ = IFileLastError();
        return -1;
    }

  private:
    int handle_;
    std::string reason_;
};

struct KitHardCopy {
    int options[6] = {0, 749, 569, 22, 22, 1};
    int driver = 0;
    // The print run: its printer, and the device its pages are drawn on.
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<KitPrinterDevice> paper;
    bool runOpen = false;
    // What the last print dialog chose, for runs started without one.
    bool chosen = false;
    QString chosenFile; // a PDF file, or empty for a printer
    QString chosenPrinter;
    // A PDF run is printed straight into the working file that is to replace the chosen
    // file, so that only a complete document ever takes the old one's place.
    QString pdfFile; // the chosen file; empty for paper
    IFileReplacement pdfReplacement;
    std::unique_ptr<PdfOutput> pdfOutput; // the working file as Qt writes it
    std::unique_ptr<QPdfWriter> pdfWriter;
    // The graphic file of a file job.
    std::unique_ptr<KitVectorDevice> vector;
    QString vectorPath;
    bool fileWritten = false; // the last file job's file is in place
    KitGrTarget target;
    bool jobOpen = false;
};

void EndRun();

KitHardCopy& Hc()
{
    static KitHardCopy hc;
    static bool registered = false;
    if (!registered) {
        registered = true;
        KitRegisterTeardown([] {
            EndRun();
            Hc() = KitHardCopy();
        });
    }
    return hc;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Portrait()
{
    return Hc().options[5] == 2;
}

// The page of a job: its orientation, and options 1-4 as margins, so that the
// paintable area is the picture's rectangle.
QPageLayout JobLayout(const QPagedPaintDevice& pages)
{
    const int* o = Hc().options;
    QPageLayout layout = pages.pageLayout();
    layout.setUnits(QPageLayout::Point);
    layout.setOrientation(Portrait() ? QPageLayout::Portrait : QPageLayout::Landscape);
    if (o[1] <= 0 || o[2] <= 0 || o[3] < 0 || o[4] < 0)
        return layout;
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const double width = Portrait() ? o[2] : o[1];
    const double height = Portrait() ? o[1] : o[2];
    layout.setMargins(QMarginsF(o[3], o[4], std::max(0.0, full.width() - o[3] - width),
                                std::max(0.0, full.height() - o[4] - height)));
    return layout;
}

void ReadOptions(const QPrinter& printer)
{
    KitHardCopy& hc = Hc();
    const QPageLayout layout = printer.pageLayout();
    hc.options[5] = layout.orientation() == QPageLayout::Portrait ? 2 : 1;
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    auto points = [](double v) { return static_cast<int>(std::lround(v)); };
    hc.options[1] = points(Portrait() ? paint.height() : paint.width());
    hc.options[2] = points(Portrait() ? paint.width() : paint.height());
    hc.options[3] = points(paint.left());
    hc.options[4] = points(paint.top());
}

// A printer set up as the last dialog chose; nullptr headless when none was chosen,
// since there is no paper there.
std::unique_ptr<QPrinter> ChosenPrinter()
{
    KitHardCopy& hc = Hc();
    if (!hc.chosen && KitAnswersScripted())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!hc.chosenFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(hc.chosenFile);
    } else if (!hc.chosenPrinter.isEmpty()) {
        printer->setPrinterName(hc.chosenPrinter);
    }
    printer->setPageLayout(JobLayout(*printer));
    return printer;
}

// The message of a PDF file that is not written: the chosen file and why.
void SayPdfNotWritten(const std::string& chosen, const std::string& reason)
{
    WMessageBox(kButtonsOk, kIconExclamation, kDefaultFirst,
                "Cannot write the PDF file\r\n" + chosen + ": " + reason, "Hard copy");
}

// Makes the working file a PDF run prints into, in the chosen file's folder: no temporary
// folder plays a part. false, having said why, when it cannot be made.
bool OpenPdfFile(const QPrinter& printer)
{
    KitHardCopy& hc = Hc();
    hc.pdfFile = printer.outputFileName();
    const std::string chosen = KitPathBack(hc.pdfFile);
    if (IFileReplaceOpen(chosen, hc.pdfReplacement, kReplaceRefuseReadOnly) != kReplaceOpened) {
        SayPdfNotWritten(chosen, IFileLastError());
        return false;
    }
    // The replacement owns the handle: Qt writes through it and leaves it open.
    hc.pdfOutput = std::make_unique<PdfOutput>(hc.pdfReplacement.handle);
    hc.pdfOutput->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // The pages are the ones the printer was given.
    hc.pdfWriter = std::make_unique<QPdfWriter>(hc.pdfOutput.get());
    hc.pdfWriter->setResolution(printer.resolution());
    hc.pdfWriter->setPageLayout(printer.pageLayout());
    hc.pdfWriter->setCreator(printer.creator());
    hc.pdfWriter->setTitle(printer.docName());
    return true;
}

// A PDF document ends with its end-of-file marker, and at most a line end after it.
bool EndsAsAPdf(int handle)
{
    struct stat st {};
    if (::fstat(handle, &st) != 0)
        return false;
    char tail[8] = {};
    const off_t length = std::min<off_t>(st.st_size, sizeof tail);
    if (::pread(handle, tail, static_cast<std::size_t>(length), st.st_size - length) != length)
        return false;
    std::string end(tail, static_cast<std::size_t>(length));
    if (!end.empty() && end.back() == '\n')
        end.pop_back();
    if (!end.empty() && end.back() == '\r')
        end.pop_back();
    return end.size() >= 5 && end.compare(end.size() - 5, 5, "%%EOF") == 0;
}

// Ends a PDF run's document, which takes the chosen file's place only when it is complete:
// Qt ended it without an error and every byte of it is in the working file. true when it
// is in place; otherwise the old file stays and, when something was drawn, the reason is
// said.
bool ClosePdfFile()
{
    KitHardCopy& hc = Hc();
    const bool drawn = hc.paper && hc.paper->Pages() > 0;
    const bool ended = !hc.paper || hc.paper->End();
    hc.paper.reset();
    hc.pdfWriter.reset();
    std::string reason;
    bool whole = false;
    if (hc.pdfOutput) {
        reason = hc.pdfOutput->Reason();
        hc.pdfOutput.reset();
        whole = ended && reason.empty() && EndsAsAPdf(hc.pdfReplacement.handle);
    }
    if (!drawn || hc.pdfReplacement.handle < 0) {
        IFileReplaceDiscard(hc.pdfReplacement);
        return false;
    }
    if (whole && IFileReplaceCommit(hc.pdfReplacement) == 0)
        return true;
    if (reason.empty())
        reason = whole ? IFileLastError() : std::string("the document is incomplete");
    IFileReplaceDiscard(hc.pdfReplacement);
    SayPdfNotWritten(KitPathBack(hc.pdfFile), reason);
    return false;
}

// Opens a print run on a printer; its pages begin as drawing reaches them.
void OpenRun(std::unique_ptr<QPrinter> printer)
{
    KitHardCopy& hc = Hc();
    hc.printer = std::move(printer);
    hc.runOpen = true;
    if (!hc.printer)
        return;
    if (hc.printer->outputFormat() != QPrinter::PdfFormat || hc.printer->outputFileName().isEmpty()) {
        hc.paper = std::make_unique<KitPrinterDevice>(hc.printer.get(), hc.printer->resolution());
        return;
    }
    // A file that cannot be written is said at once; the run's drawing then goes nowhere.
    if (OpenPdfFile(*hc.printer))
        hc.paper = std::make_unique<KitPrinterDevice>(hc.pdfWriter.get(), hc.printer->resolution());
}

// Sends later drawing to the job's device, in the units the current window had.
void BeginJob(KitGrDevice* device)
{
    KitHardCopy& hc = Hc();
    hc.target = KitGrTarget{};
    hc.target.device = device;
    if (KitWindow* w = KitCurrentWindowRecord())
        hc.target.frame = w->target.frame;
    hc.target.frame.clipped = false;
    KitGrSetHardCopyTarget(&hc.target);
    hc.jobOpen = true;
}

// The pages the run draws on.
const QPagedPaintDevice& RunPages()
{
    KitHardCopy& hc = Hc();
    if (hc.pdfWriter)
        return *hc.pdfWriter;
    return *hc.printer;
}

void StartPrintJob()
{
    KitHardCopy& hc = Hc();
    if (hc.jobOpen)
        return;
    if (!hc.runOpen)
        OpenRun(ChosenPrinter());
    if (hc.paper)
        hc.paper->EndPage(JobLayout(RunPages()));
    BeginJob(hc.paper.get());
}

// The graphic file replaces an existing file only once it is complete: a full disk or a
// file-size limit keeps the old drawing.
void WriteFile(const QString& path, const std::string& bytes)
{
    const std::string file = KitPathBack(path);
    if (IFileReplaceWith(file, bytes) != 0) {
        WMessageBox(kButtonsOk, kIconExclamation, kDefaultFirst,
                    "Cannot write the graphics file\r\n" + file + ": " + IFileLastError(), "Hard copy");
        return;
    }
    Hc().fileWritten = true;
    KitTranscript("hardcopy " + file);
}

void EndJob()
{
    KitHardCopy& hc = Hc();
    if (!hc.jobOpen)
        return;
    // The pen's last polyline still belongs to the job.
    KitGrSetHardCopyTarget(nullptr);
    hc.jobOpen = false;
    if (hc.vector) {
        const std::string bytes = hc.vector->Finish();
        hc.vector.reset();
        WriteFile(hc.vectorPath, bytes);
        return;
    }
    if (hc.paper)
        hc.paper->EndPage(JobLayout(RunPages()));
}

// Ends the print run: the document is printed, or its PDF file closed.
void EndRun()
{
    KitHardCopy& hc = Hc();
    EndJob();
    if (!hc.runOpen)
        return;
    const QString file = hc.pdfFile;
    bool printed = false;
    if (!file.isEmpty()) {
        printed = ClosePdfFile();
    } else {
        // The printer's document is printed when its painter ends.
        printed = hc.paper && hc.paper->Pages() > 0;
        hc.paper.reset();
    }
    if (printed)
        KitTranscript("hardcopy " + (file.isEmpty() ? "printer " + KitTextBack(hc.printer->printerName())
                                                    : KitPathBack(file)));
    hc.pdfFile.clear();
    hc.printer.reset();
    hc.runOpen = false;
}

void StartFileJob(const std::string& path)
{
    KitHardCopy& hc = Hc();
    std::unique_ptr<KitVectorWriter> writer;
    if (hc.driver == kDxf)
        writer = std::make_unique<KitDxfWriter>(kFileWidth, kFileHeight);
    else if (hc.driver == kCgm)
        writer = std::make_unique<KitCgmWriter>(kFileWidth, kFileHeight);
    else
        writer = std::make_unique<KitWmfWriter>(kFileWidth, kFileHeight);
    hc.vector = std::make_unique<KitVectorDevice>(std::move(writer), kFileWidth, kFileHeight);
    hc.vectorPath = QFileInfo(KitPath(path)).absoluteFilePath();
    hc.fileWritten = false;
    BeginJob(hc.vector.get());
}

} // namespace

void WHardcopyOptions()
{
    KitHardCopy& hc = Hc();
    EndRun();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!hc.chosenPrinter.isEmpty())
        printer->setPrinterName(hc.chosenPrinter);
    printer->setPageLayout(JobLayout(*printer));
    if (KitAnswersScripted()) {
        std::string value;
        if (!KitTakeAnswer("print", value)) {
            KitUnanswered("print-dialog");
            KitSetCommonDialogAnswer(0);
            return;
        }
        KitTranscript("print-dialog -> " + value);
        if (value == "cancel") {
            KitSetCommonDialogAnswer(0);
            return;
        }
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QFileInfo(KitPath(value)).absoluteFilePath());
    } else {
        QPrintDialog dialog(printer.get(), KitMainWidget());
        // A blocking kit call made by the program, never from inside a handler.
        const bool confirmed = dialog.exec() == QDialog::Accepted;
        KitTranscript("print-dialog -> " + (!confirmed ? std::string("cancel")
                                            : printer->outputFileName().isEmpty()
                                                ? "printer " + KitTextBack(printer->printerName())
                                                : KitPathBack(printer->outputFileName())));
        if (!confirmed) {
            KitSetCommonDialogAnswer(0);
            return;
        }
    }
    ReadOptions(*printer);
    const QString file =
        printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    const QString printerName = printer->printerName();
    OpenRun(std::move(printer));
    // A PDF file that cannot be made (one made read-only, say) ends the run with its
    // refusal: nothing could be printed, so nothing more is asked.
    if (!hc.paper) {
        EndRun();
        KitSetCommonDialogAnswer(0);
        return;
    }
    hc.chosen = true;
    hc.chosenFile = file;
    hc.chosenPrinter = printerName;
    KitSetCommonDialogAnswer(1);
    StartPrintJob();
}

void IGrHardCopySetting(int option, int value)
{
    if (option >= 1 && option <= 4)
        Hc().options[option] = value;
    else if (option == 5 && (value == 1 || value == 2))
        Hc().options[5] = value;
}

int IGrHardCopyValue(int item)
{
    return item >= 101 && item <= 104 ? Hc().options[item - 100] : 0;
}

void IGrHardCopyDriver(int item, int driver)
{
    if (item == 1)
        Hc().driver = driver;
}

void IGrHardCopy(const std::string& action)
{
    KitHardCopy& hc = Hc();
    const std::string what = Trimmed(action);
    if (what == "S" || what == "s") {
        EndJob();
        return;
    }
    if (what.empty()) {
        StartPrintJob();
        return;
    }
    EndJob();
    if (hc.driver == kDxf || hc.driver == kCgm || hc.driver == kWmf) {
        StartFileJob(what);
        return;
    }
    // A file name for the printer: a run of its own into that PDF file.
    EndRun();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QFileInfo(KitPath(what)).absoluteFilePath());
    printer->setPageLayout(JobLayout(*printer));
    OpenRun(std::move(printer));
    StartPrintJob();
}

int IGrHardCopyFileStatus()
{
    return Hc().fileWritten ? 0 : -1;
}

void IGrEndPage(const std::string&)
{
    KitHardCopy& hc = Hc();
    if (!hc.jobOpen || !hc.paper || hc.target.device != hc.paper.get())
        return;
    KitGrFlush();
    hc.paper->EndPage(JobLayout(RunPages()));
}

void KitHardCopyReset(const std::string& what)
{
    std::string letters;
    for (char c : what)
        if (c != ' ')
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // "HP" readies the state for a job and keeps the run; the others return to the
    // screen.
    if (letters != "HP")
        EndRun();
}
