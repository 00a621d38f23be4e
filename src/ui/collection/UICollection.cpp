#include "ui/collection/UICollection.h"

#include "shell/screens/ManagerUI.h"
#include "ui/collection/UICollectionProduct.h"

REGISTER_COMPONENT(UICollection);

void UICollection::Open()
{
    UICollectionTap::OpenPage(COLLECT_TYPE::PRODUCT);
}

void UICollection::OnDisable()
{
    CloseUI<UICollectionProduct>();
}
