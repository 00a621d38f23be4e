#pragma once

#include "engine/render/Image.h"
#include "game/contents/DataWildAnimal.h"
#include "game/units/SpeechBubble.h"
#include "game/units/wild/WildVisitor.h"

NAMED_ENUM(EventWildAnimalState, Appear, Consider, Taming, Taming_Success, Leave);

/// The looks of a visiting wild sheep or wild animal: its figure, its bubbles and the colour of its grade.
class UnitWild : public WildVisitor {
public:
    struct Setup {
        DataWildAnimal data;
    };
    virtual void Initialize(const Setup& setup);
    virtual void EventState(EventWildAnimalState state) = 0;

    const DataWildAnimal& GetData() const { return m_data; }
    WildAnimalType GetWildAnimalType() const { return m_data.m_wildAnimalType; }

protected:
    enum class MessageBoxType { Notice, Talk, Auto_Talk };

    /// An `Auto_Talk` goes away by itself. `argument` is the text's {0}, if it has one.
    void SetMessageBox(MessageBoxType type, std::string_view key, int argument = 0);
    bool IsAutoTalking() const { return m_routineTouchMessage.IsRunning(); }
    void ShowEmoticon();

private:
    Wired<SpeechBubble> m_messageBox{this, "m_messageBox"};
    Wired<Node> m_emoticon{this, "m_emoticon"};
    Wired<Image> m_imageGauge{this, "fill"};
    DataWildAnimal m_data;
    RoutineHandle m_routineTouchMessage;
};
