/*
 * Copies what the label's function returns into the UIText beside it.
 */
#include "content/pages/page_label.h"

#include "platform/ui_text.h"

void PageLabel::Refresh() {
  if (UIText* label = GetComponent<UIText>(); label && text) label->text = text();
}
