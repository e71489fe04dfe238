/*
 * Shows a modal question box titled after its parent, with its Yes, No and Cancel buttons
 * relabelled in Italian, and reports which button was pressed.
 */
#include "Questions.h"

#include <QAbstractButton>

namespace qx {

QMessageBox::StandardButton askQuestion(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, const QString& name) {
  QMessageBox box(QMessageBox::Question, parent ? parent->windowTitle() : QString(), text, buttons, parent);
  box.setObjectName(name);
  box.setDefaultButton(defaultButton);
  const struct {
    QMessageBox::StandardButton button;
    const char16_t* caption;
  } italian[] = {{QMessageBox::Yes, u"S\u00EC"}, {QMessageBox::No, u"No"}, {QMessageBox::Cancel, u"Annulla"}};
  for (const auto& [button, caption] : italian)
    if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf16(caption));
  box.exec();
  QAbstractButton* pressed = box.clickedButton();
  // If the box closes with no button clicked, the answer is Cancel.
  return pressed ? box.standardButton(pressed) : QMessageBox::Cancel;
}

}  // namespace qx
