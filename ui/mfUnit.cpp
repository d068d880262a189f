// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mfUnit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include "ui/chart_library.h"

#include "engine/run_settings.h"
#include "files/conversions.h"
#include "files/run_report.h"
#include "files/run_results.h"
#include "ui/abfUnit.h"
#include "ui/afUnit.h"
#include "ui/analysis_window.h"
#include "ui/chart_reading.h"
#include "ui/chart_sink.h"
#include "ui/design_comparison_dialog.h"
#include "ui/kept_settings.h"
#include "ui/network_editor.h"
#include "ui/network_model.h"
#include "ui/network_picture.h"
#include "ui/outdated_results.h"
#include "ui/recent_files.h"
#include "ui/reliability_chart.h"
#include "ui/run_record.h"
#include "ui/show_exception.h"
#include "ui/window_language.h"
#include "ui_mfUnit.h"

TForm1* Form1 = nullptr;
Tform_add_prop* form_add_prop = nullptr;
Tform_about* form_about = nullptr;

namespace {

// Shown where a result does not exist, such as the exact mean with repair.
const QString kNoResult = QStringLiteral("—");

// A result field shows its text to the eye and, as its description, to a screen reader, which
// reads the field's name from its accessible name.
void ShowResult(QLabel* field, const QString& text) {
    field->setText(text);
    field->setAccessibleDescription(text);
}

// Half the width of Tc's interval as "Tc ± 59,1 (95 %)", to as many digits as it is worth.
QString HalfWidthText(double half_width, const QLocale& numbers) {
    if (!std::isfinite(half_width)) {
        return kNoResult;
    }
    return QStringLiteral("Tc ± %1 (95 %)").arg(files::HalfWidthDigits(half_width, numbers));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), network_(std::make_unique<NetworkModel>()) {
    Ui::TForm1 form;
    form.setupUi(this);
    MainMenu1 = form.MainMenu1;
    N1 = form.N1;
    N2 = form.N2;
    N3 = form.N3;
    N4 = form.N4;
    N5 = form.N5;
    N6 = form.N6;
    GroupBox1 = form.GroupBox1;
    GroupBox2 = form.GroupBox2;
    GroupBox3 = form.GroupBox3;
    Splitter1 = form.Splitter1;
    bgChart = form.bgChart;
    btnModeling = form.btnModeling;
    edit_jstart = form.edit_jstart;
    edit_jend = form.edit_jend;
    edit_ntests = form.edit_ntests;
    edit_nbars = form.edit_nbars;
    edit_t = form.edit_t;
    edit_repair_speed = form.edit_repair_speed;
    Label1 = form.Label1;
    Label2 = form.Label2;
    Label3 = form.Label3;
    Label4 = form.Label4;
    Label5 = form.Label5;
    Label6 = form.Label6;
    Label7 = form.Label7;
    Label8 = form.Label8;
    Label9 = form.Label9;
    Label10 = form.Label10;
    Label11 = form.Label11;
    text_Tc = form.text_Tc;
    text_Pc = form.text_Pc;
    text_Tmin = form.text_Tmin;
    text_Tmax = form.text_Tmax;
    text_Trep = form.text_Trep;
    text_Kr = form.text_Kr;
    N11 = form.N11;
    N12 = form.N12;
    N13 = form.N13;
    N14 = form.N14;
    N15 = form.N15;
    N16 = form.N16;
    N7 = form.N7;
    N8 = form.N8;
    N9 = form.N9;
    N10 = form.N10;
    Label12 = form.Label12;
    text_Texact = form.text_Texact;
    text_Tc_ci = form.text_Tc_ci;
    Image1 = form.Image1;
    CheckBox1 = form.CheckBox1;
    TrialHistogramItem = form.TrialHistogramItem;
    untitled_caption_ = windowTitle();
    AnalysisMenu = form.AnalysisMenu;
    AnalysisItem = form.AnalysisItem;

    // The layout's places were made for an 8-point MS Sans Serif; its stand-in here (DejaVu
    // Sans on Debian) runs wider, and at 10 pixels "Tmax:" and "Количество столбцов:" still fit
    // the room left of their fields.
    QFont window_font(QStringLiteral("MS Sans Serif"));
    window_font.setPixelSize(10);
    setFont(window_font);

    chart_series_ = SetUpReliabilityChart(*bgChart, QLocale());
    Series1 = chart_series_.bars;
    Series2 = chart_series_.curve;
    Series3 = chart_series_.trials;
    Series4 = chart_series_.exact;
    Series5 = chart_series_.histogram;
    Series6 = chart_series_.availability;
    chart_reading_ = new ChartReading(*bgChart, chart_series_, *network_);
    chart_sink_ = std::make_unique<PlotChartSink>(*bgChart, chart_series_, &chart_reading_->Zoom());
    outdated_ = new OutdatedResults(
        *network_, {text_Tc, text_Tmin, text_Tmax, text_Trep, text_Kr, text_Texact, text_Tc_ci},
        bgChart, this);

    // The splitter trades height between the chart and the thin box under it; a taller window
    // gives its extra height to the chart.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({height(), GroupBox2->minimumHeight()});

    ShowResultTips();

    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }
    kept_settings::RestoreGeometry(*this, kept_settings::Window::Main);

    connect(btnModeling, &QPushButton::clicked, this, &TForm1::btnModelingClick);
    // A push button outside a dialog ignores Return; the button, which has the focus at start,
    // runs the model on it as the fields do.
    auto* run_on_return = new QShortcut(btnModeling);
    run_on_return->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    run_on_return->setContext(Qt::WidgetShortcut);
    connect(run_on_return, &QShortcut::activated, this, &TForm1::btnModelingClick);
    // Return in any field runs the model, as the button does.
    for (QLineEdit* field : {edit_jstart, edit_jend, edit_ntests, edit_nbars, edit_repair_speed}) {
        connect(field, &QLineEdit::returnPressed, this, &TForm1::btnModelingClick);
    }
    connect(N11, &QAction::triggered, this, &TForm1::N11Click);
    connect(N12, &QAction::triggered, this, &TForm1::N12Click);
    connect(N13, &QAction::triggered, this, &TForm1::N13Click);
    connect(N14, &QAction::triggered, this, &TForm1::N14Click);
    connect(N15, &QAction::triggered, this, &TForm1::N15Click);
    connect(N8, &QAction::toggled, this, &TForm1::N8Click);
    connect(N9, &QAction::toggled, this, &TForm1::N9Click);
    connect(N10, &QAction::toggled, this, &TForm1::N10Click);
    connect(TrialHistogramItem, &QAction::toggled, this, &TForm1::ShowTrialHistogram);
    kept_settings::RememberChoices({N8, N9, N10, TrialHistogramItem});
    SetUpChartReading();
    AddLanguageMenu(*N7);
    SetUpDesigns();
    SetUpReport();
    recent_files_ = new RecentFiles(N1, N12, this);
    connect(recent_files_, &RecentFiles::Chosen, this, &TForm1::OpenFile);
    SetUpAnalysisMenu();
    setAcceptDrops(true);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

    SetUpNetworkModel();
    // The model state starts with the default settings of a run, which the fields give the
    // network model; each run seeds the generator itself.
    model_.repair = false;
    TransferSettings(0);
    if (const std::optional<ModelDocument> made = FieldDocument()) {
        document_.Start(*made);
    }
    ShowNetwork();
    btnModeling->setFocus();
}

TForm1::~TForm1() {
    // The windows that follow the network model go before it does.
    delete comparison_dialog_;
    delete analysis_window_;
    delete editor_;
}

void TForm1::TransferSettings(int flag) {
    const QLocale numbers;
    if (flag == 1) {
        engine::ApplySettings(model_, TakeFieldSettings([](const engine::RunSettings& s) {
                                  engine::CheckRunSettings(s);
                              }));
    } else if (flag == 0) {
        edit_jstart->setText(IntToStr(model_.jstart));
        edit_jend->setText(IntToStr(model_.jend));
        edit_ntests->setText(IntToStr(model_.ntests));
        edit_nbars->setText(IntToStr(model_.nbars));
        edit_t->setText(IntToStr(model_.t));
        edit_repair_speed->setText(FloatToStr(model_.repair_speed, numbers));
        const files::RunResults shown = files::ShownResults(model_);
        // The model keeps the shortest time as the window shows it.
        model_.Tmin = shown.Tmin;
        ShowResults(shown, QString());
    }
}

void TForm1::ShowResults(const files::RunResults& shown, const QString& exact_note) {
    const QLocale numbers;
    ShowResult(text_Tc, FloatToStr(shown.Tc, numbers));
    ShowResult(text_Tmin, FloatToStr(shown.Tmin, numbers));
    ShowResult(text_Tmax, FloatToStr(shown.Tmax, numbers));
    ShowResult(text_Trep, FloatToStr(shown.Trep, numbers));
    ShowResult(text_Kr, FloatToStr(shown.Kr, numbers));
    if (!exact_note.isEmpty()) {
        // The whole note is the field's description and tip; the field shows what fits.
        text_Texact->setText(text_Texact->fontMetrics().elidedText(
            exact_note, Qt::ElideRight, text_Texact->contentsRect().width() - 2));
        text_Texact->setAccessibleDescription(exact_note);
    } else {
        ShowResult(text_Texact,
                   std::isnan(shown.Texact) ? kNoResult : FloatToStr(shown.Texact, numbers));
    }
    ShowResult(text_Tc_ci, HalfWidthText(shown.Tc_ci, numbers));
}

void TForm1::ShowRunResults(const RunRecord& run) {
    // With repair there is no exact value in either form, and "—" says so as it always has;
    // beyond the ten-node form the exact part may be left out for other reasons, which the
    // field says in place of the value.
    QString note;
    if (run.method && run.method->exact_left_out &&
        *run.method->exact_left_out != engine::ExactLeftOut::Repair) {
        note = files::ExactLeftOutText(*run.method);
    }
    ShowResults(run.results, note);
}

const std::optional<RunRecord>& TForm1::LastRun() const {
    return network_->LastRun();
}

void TForm1::N4Click() {
    ReportErrors(this, [] {
        if (form_about != nullptr) {
            form_about->exec();
        }
    });
}

void TForm1::N3Click() {
    ReportErrors(this, [this] { close(); });
}

void TForm1::N5Click() {
    ReportErrors(this, [this] {
        // The tables hold the ten-node form only; the menu item is off for any other network.
        if (form_add_prop != nullptr && network_->Document().IsTenNode()) {
            // A start or end still being typed is a step before the tables' step, not part of it.
            network_->FinishEnds();
            const std::optional<engine::Network> applied =
                form_add_prop->Edit(*network_->Document().State().TenNode());
            if (applied) {
                NetworkState after = network_->Document().State();
                after.network = *applied;
                network_->Change(after, tr("таблицы"));
            }
        }
    });
}

engine::RunSettings TForm1::FieldSettings() const {
    const QLocale numbers;
    engine::RunSettings s;
    s.jstart = StrToInt(edit_jstart->text(), numbers);
    s.jend = StrToInt(edit_jend->text(), numbers);
    s.ntests = StrToInt(edit_ntests->text(), numbers);
    s.nbars = StrToInt(edit_nbars->text(), numbers);
    s.repair = CheckBox1->isChecked();
    s.repair_speed = StrToFloat(edit_repair_speed->text(), numbers);
    return s;
}

engine::RunSettings TForm1::TakeFieldSettings(const SettingsCheck& check) {
    const QLocale numbers;
    engine::RunSettings s = FieldSettings();
    check(s);
    // With repair on, a rate out of range is refused by the check; with repair off it plays no
    // part, and the field gets the rate in use back.
    if (!(s.repair_speed >= engine::kSlowestRepair && s.repair_speed <= engine::kFastestRepair)) {
        s.repair_speed = model_.repair_speed;
        edit_repair_speed->setText(FloatToStr(s.repair_speed, numbers));
    }
    return s;
}

std::optional<ModelDocument> TForm1::FieldDocument() const {
    try {
        return network_->Document().With(FieldSettings());
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

void TForm1::ShowDocumentState() {
    outdated_->Compare(FieldDocument());
    // The caption of an untitled window stays the program's name, with no mark.
    if (document_.IsOpen()) {
        setWindowModified(DocumentChanged());
    }
}

bool TForm1::DocumentChanged() const {
    const std::optional<ModelDocument> now = FieldDocument();
    return !now || document_.Differs(*now);
}

void TForm1::N8Click() {
    ShowChartPart(ChartParts(), ChartPart::Exact, N8->isChecked());
}

void TForm1::N9Click() {
    ShowChartPart(ChartParts(), ChartPart::Trials, N9->isChecked());
}

void TForm1::N10Click() {
    ShowChartPart(ChartParts(), ChartPart::IndependentPaths, N10->isChecked());
}

void TForm1::ShowTrialHistogram(bool shown) {
    ShowChartPart(ChartParts(), ChartPart::TrialHistogram, shown);
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool leave = true;
    ReportErrors(this, [&] { leave = LeaveDocument(); });
    if (leave) {
        kept_settings::KeepGeometry(*this, kept_settings::Window::Main);
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::CheckBox1Click() {
    ReportErrors(this, [this] { model_.repair = CheckBox1->isChecked(); });
}
