#include "ui/collection/UICollection.h"

#include "shell/screens/ManagerUI.h"
#include "ui/collection/UICollectionProduct.h"

REGISTER_COMPONENT(UICollection);

namespace {

/// Its tabs in order: sheep, products, medals, art.
constexpr int ProductsTab = 1;

} // namespace

void UICollection::Open()
{
    UICollectionTap::OpenPage(COLLECT_TYPE::PRODUCT);
    m_tabs->Select(ProductsTab);
}

void UICollection::OnDisable()
{
    CloseUI<UICollectionProduct>();
}
