// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Whether a control's text fits the room its fixed place leaves it, and screenshots on request.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

namespace layout_checks {

// Room a button's frame, a check box's mark and a line edit's frame take beside the text.
constexpr int kButtonMargins = 8;
constexpr int kCheckMark = 20;
constexpr int kEditMargins = 6;

/// The text of a label, check box, button or line edit fits its width and height in the font it
/// is drawn in; other widgets have no text to check.
inline void CheckTextFits(const QWidget* child) {
    const QString name = child->objectName();
    const QFontMetrics metrics = child->fontMetrics();
    QString text;
    int room = 0;
    if (auto* label = qobject_cast<const QLabel*>(child)) {
        text = label->text();
        // A label with a buddy draws its mnemonic's ampersand as an underline, taking no room.
        if (label->buddy() != nullptr) {
            text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        }
        room = label->contentsRect().width();
    } else if (auto* check = qobject_cast<const QCheckBox*>(child)) {
        text = check->text();
        room = check->width() - kCheckMark;
    } else if (auto* button = qobject_cast<const QAbstractButton*>(child)) {
        text = button->text();
        room = button->width() - kButtonMargins;
    } else if (auto* edit = qobject_cast<const QLineEdit*>(child)) {
        text = edit->text();
        room = edit->width() - kEditMargins;
    } else {
        return;
    }
    QVERIFY2(metrics.horizontalAdvance(text) <= room,
             qPrintable(QStringLiteral("%1 clips \"%2\": %3 wide in %4")
                            .arg(name, text)
                            .arg(metrics.horizontalAdvance(text))
                            .arg(room)));
    QVERIFY2(text.isEmpty() || metrics.height() <= child->height(),
             qPrintable(name + " is too low"));
}

/// With IRVENTA_SCREENSHOT_DIR set (scripts/screenshots), saves what `widget` shows there.
inline void SaveScreenshot(QWidget* widget, const QString& file) {
    const QString dir = qEnvironmentVariable("IRVENTA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QVERIFY(widget->grab().save(dir + '/' + file));
    }
}

/// The same for an image an export made.
inline void SaveScreenshot(const QImage& image, const QString& file) {
    const QString dir = qEnvironmentVariable("IRVENTA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QVERIFY(image.save(dir + '/' + file));
    }
}

}  // namespace layout_checks
