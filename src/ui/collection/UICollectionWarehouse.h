#pragma once

#include "shell/screens/BaseUI.h"
#include "ui/collection/UICollectionTap.h"

/// The collection book's page on which production points upgrade the skins.
class UICollectionWarehouse : public BaseUI {
    void OnCreate() override;
    void OnChangePoint();

    Wired<UICollectionTap> m_collectionTap{this, "m_collectionTap"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
    Wired<Button> m_btnInfo{this, "m_btnInfo"};
    Wired<Text> m_textPointValue{this, "m_textPointValue"};
};

/// Explains production points.
class UINoticeWarehouse : public BaseUI {
    void OnCreate() override;
    void Escape() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
};
