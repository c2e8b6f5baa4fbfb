// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "namedcombobox.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// Answers a screen reader's questions about a combo box: its name, value, editable state and
// actions. The first NamedComboBox constructed registers namedComboFactory() with Qt, which calls
// it when such a widget's interface is wanted. The interface keeps no texts of its own but reads
// them from the widget at each query.
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        const auto* combo = static_cast<const QComboBox*>(widget());
        switch (kind) {
        case QAccessible::Name:
            return combo->accessibleName().isEmpty() ? combo->currentText()
                                                     : combo->accessibleName();
        case QAccessible::Value:
            return combo->isEditable() ? combo->lineEdit()->text() : combo->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = static_cast<const QComboBox*>(widget())->isEditable();
        return state;
    }

    // Opening the list is what a reader offers for a combo box.
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* namedComboFactory(const QString& className, QObject* object) {
    // Qt tries an object's own class name and then those of its base classes, so a DriveList is
    // matched here too. Returning nullptr leaves the object to other factories.
    if (className == QLatin1String("NamedComboBox") && object && object->isWidgetType())
        return new NamedComboAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
    // A local static is initialised once, so later boxes do not install the factory again; the
    // comma supplies a value because installFactory() returns none.
    static const bool installed = (QAccessible::installFactory(namedComboFactory), true);
    Q_UNUSED(installed);
}
