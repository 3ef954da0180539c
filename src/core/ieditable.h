#pragma once
// IEditable: marker base of the text-editing controls. The window and the engine find
// the focused editor by casting to it and keep it as the engine's activeEditor.

class IEditable {
public:
    virtual ~IEditable() = default;
};
