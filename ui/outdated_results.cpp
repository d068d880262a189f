// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outdated_results.h"

#include <utility>

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "ui/network_model.h"

namespace {

// Over the whole chart, a pale wash that greys whatever is drawn under it, and the note in a
// box in the middle, where the curves have left the most room. It takes no input, so the
// legend's tooltips still answer; it is no part of the chart's own drawing, so an export never
// carries it.
class Veil : public QWidget {
  public:
    Veil(QWidget* chart, QString note) : QWidget(chart), note_(std::move(note)) {
        setObjectName(QStringLiteral("outdatedNote"));
        setAccessibleName(note_);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(chart->rect());
        chart->installEventFilter(this);
        hide();
    }

    QRect NoteBox() const {
        const QFontMetrics metrics(NoteFont());
        QRect box = metrics.boundingRect(note_).adjusted(-10, -6, 10, 6);
        box.moveCenter(rect().center());
        return box;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(236, 236, 236, 170));
        const QRect box = NoteBox();
        painter.setPen(QPen(QColor(96, 96, 96), 1));
        painter.setBrush(QColor(255, 255, 240));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setFont(NoteFont());
        painter.setPen(QColor(64, 64, 64));
        painter.drawText(box, Qt::AlignCenter, note_);
    }

  private:
    QFont NoteFont() const {
        QFont font = parentWidget()->font();
        font.setPixelSize(12);
        font.setBold(true);
        return font;
    }

    QString note_;
};

void Describe(QLabel* field, bool outdated) {
    field->setAccessibleDescription(
        outdated ? field->text() + QStringLiteral(". ") + OutdatedResults::Note() : field->text());
}

}  // namespace

OutdatedResults::OutdatedResults(const NetworkModel& model, QList<QLabel*> fields, QWidget* chart,
                                 QObject* parent)
    : QObject(parent), model_(model), veil_(new Veil(chart, Note())) {
    for (QLabel* field : fields) {
        fields_.append(field);
    }
}

QString OutdatedResults::Note() {
    return tr("Результаты для прежних настроек");
}

void OutdatedResults::Compare(const std::optional<ModelDocument>& now) {
    const std::optional<RunRecord>& run = model_.LastRun();
    const bool outdated = run.has_value() && (!now || !(*now == run->state));
    if (outdated != outdated_) {
        outdated_ = outdated;
        ShowMark();
    }
}

void OutdatedResults::ShowMark() {
    for (const QPointer<QLabel>& field : fields_) {
        if (field.isNull()) {
            continue;
        }
        if (outdated_) {
            QPalette greyed = field->palette();
            greyed.setColor(QPalette::WindowText,
                            greyed.color(QPalette::Disabled, QPalette::WindowText));
            field->setPalette(greyed);
        } else {
            // Back to the palette the field inherits, as if it had never been greyed.
            field->setPalette(QPalette());
        }
        Describe(field, outdated_);
    }
    if (!veil_.isNull()) {
        veil_->setVisible(outdated_);
        veil_->raise();
    }
}

bool OutdatedResults::MayExport(QWidget* parent) const {
    if (!outdated_) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationName(),
                    tr("Экспортировать устаревшие результаты?"), QMessageBox::NoButton, parent);
    box.setInformativeText(
        tr("Сеть или настройки изменены после моделирования; результаты "
           "получены для прежних."));
    QPushButton* export_them = box.addButton(tr("Экспортировать"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == export_them;
}
