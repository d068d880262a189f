#include "ui/mfUnit.h"

#include <ctime>

#include <qcustomplot.h>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include "engine/model_run.h"
#include "engine/random.h"
#include "files/conversions.h"
#include "ui/abfUnit.h"
#include "ui/afUnit.h"
#include "ui/chart_sink.h"
#include "ui/network_picture.h"
#include "ui/reliability_chart.h"
#include "ui/show_exception.h"
#include "ui_mfUnit.h"

TForm1* Form1 = nullptr;
Tform_add_prop* form_add_prop = nullptr;
Tform_about* form_about = nullptr;

namespace {

// The repair rates a run accepts; both ends belong to the range.
constexpr double kSlowestRepair = 0.0001;
constexpr double kFastestRepair = 0.005;

// Disables the button and shows the busy cursor for one run, and undoes both however the run
// ends. The button gets its focus back, which disabling it gave away.
class RunInProgress {
  public:
    explicit RunInProgress(QPushButton* button) : button_(button), had_focus_(button->hasFocus()) {
        button_->setEnabled(false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RunInProgress() {
        QGuiApplication::restoreOverrideCursor();
        button_->setEnabled(true);
        if (had_focus_) {
            button_->setFocus();
        }
    }
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

  private:
    QPushButton* button_;
    bool had_focus_;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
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
    Image1 = form.Image1;
    CheckBox1 = form.CheckBox1;

    // The layout's places were made for an 8-point MS Sans Serif; its stand-in here (DejaVu
    // Sans on Debian) runs wider, and at 10 pixels "Tmax:" and "Количество столбцов:" still fit
    // the room left of their fields.
    QFont window_font(QStringLiteral("MS Sans Serif"));
    window_font.setPixelSize(10);
    setFont(window_font);

    const ReliabilitySeries series = SetUpReliabilityChart(*bgChart, QLocale());
    Series1 = series.bars;
    Series2 = series.curve;
    chart_sink_ = std::make_unique<PlotChartSink>(*bgChart, series);

    // The splitter trades height between the chart and the thin box under it; a taller window
    // gives its extra height to the chart.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({height(), GroupBox2->minimumHeight()});

    Image1->setPixmap(NetworkPicture(engine::connectivity, model_.jstart, model_.jend));
    Image1->setToolTip(NetworkSummary(engine::connectivity));

    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }

    connect(btnModeling, &QPushButton::clicked, this, &TForm1::btnModelingClick);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

    // The model state starts with the default settings of a run. Every run of one program
    // start shares one sequence of draws; starts in different seconds draw different ones.
    engine::SeedRandom(static_cast<unsigned>(std::time(nullptr)));
    model_.repair = false;
    TransferSettings(0);
    btnModeling->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::TransferSettings(int flag) {
    const QLocale numbers;
    if (flag == 1) {
        model_.jstart = StrToInt(edit_jstart->text(), numbers);
        model_.jend = StrToInt(edit_jend->text(), numbers);
        model_.ntests = StrToInt(edit_ntests->text(), numbers);
        model_.nbars = StrToInt(edit_nbars->text(), numbers);
        // A rate out of range is no error: the field gets the rate in use back, and the run
        // goes on with it, whether repair is on or not.
        const double rate = StrToFloat(edit_repair_speed->text(), numbers);
        if (rate < kSlowestRepair || rate > kFastestRepair) {
            edit_repair_speed->setText(FloatToStr(model_.repair_speed, numbers));
        } else {
            model_.repair_speed = rate;
        }
    } else if (flag == 0) {
        edit_jstart->setText(IntToStr(model_.jstart));
        edit_jend->setText(IntToStr(model_.jend));
        edit_ntests->setText(IntToStr(model_.ntests));
        edit_nbars->setText(IntToStr(model_.nbars));
        edit_t->setText(IntToStr(model_.t));
        edit_repair_speed->setText(FloatToStr(model_.repair_speed, numbers));
        text_Tc->setText(FloatToStr(model_.Tc, numbers));
        if (model_.Tmin < 0) {
            model_.Tmin = 0;
        }
        text_Tmin->setText(FloatToStr(model_.Tmin, numbers));
        text_Tmax->setText(FloatToStr(model_.Tmax, numbers));
        text_Trep->setText(FloatToStr(model_.repair ? model_.Trep : 0.0, numbers));
        text_Kr->setText(FloatToStr(model_.repair ? model_.Kr : 0.0, numbers));
    }
}

void TForm1::btnModelingClick() {
    ReportErrors(this, [this] {
        {
            const RunInProgress run(btnModeling);
            TransferSettings(1);
            engine::RunModel(model_, *chart_sink_);
        }
        TransferSettings(0);
    });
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
    ReportErrors(this, [] {
        if (form_add_prop != nullptr) {
            form_add_prop->exec();
        }
    });
}

void TForm1::CheckBox1Click() {
    ReportErrors(this, [this] { model_.repair = CheckBox1->isChecked(); });
}
