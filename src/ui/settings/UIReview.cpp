/*
 * Prompts for a rating: two buttons only close the popup, the third opens the store page and
 * closes it too.
 */
#include "ui/settings/UIReview.h"

#include "shell/services/WebPages.h"

REGISTER_COMPONENT(UIReview);

void UIReview::OnCreate()
{
    BindButton(m_btnClose, {this, &UIReview::CloseSelf});
    BindButton(m_btnLater, {this, &UIReview::CloseSelf});
    BindButton(m_btnReview, {this, &UIReview::OnClickReview});
}

void UIReview::OnClickReview()
{
    WebPages::OpenStorePage();
    CloseSelf();
}
