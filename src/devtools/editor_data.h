// Data that developers keep on scenes for their own tools; the game itself reads none of it.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

// Marks an object whose animation effects a developer previews.
class AnimFxPreview final : public Component {
public:
    bool Ini = false;
    VY_FIELDS(Ini)
};

// The saved labels of a quick-selection tool: projects, each with sorts of folder shortcuts, scenes and objects.
class QuickSelectionLabelsData final : public Component {
public:
    struct FolderShortcut_LabelsData {
        std::string SortName, SortPath;
        VY_FIELDS(SortName, SortPath)
    };
    struct Scene_LabelsData {
        std::string SceneName, ScenePath;
        VY_FIELDS(SceneName, ScenePath)
    };
    struct OBJ_LabelsData {
        std::string SelectName, SelectType, SelectPath;
        Handle<SceneObject> SortOBJ;
        VY_FIELDS(SelectName, SelectType, SelectPath, SortOBJ)
    };
    struct Sort_LabelsData {
        std::string SortName;
        std::vector<FolderShortcut_LabelsData> FolderShortcutList;
        std::vector<Scene_LabelsData> SceneList;
        std::vector<OBJ_LabelsData> OBJList;
        VY_FIELDS(SortName, FolderShortcutList, SceneList, OBJList)
    };
    struct ProjectList_LabelsData {
        std::string ProjectName;
        std::vector<Sort_LabelsData> SortList;
        int SortIndex = 0;
        VY_FIELDS(ProjectName, SortList, SortIndex)
    };

    bool IsAutoclose = false, IsAutoabbreviation = true, IsCloseLabel = false;
    int SelectIndex = 0, UIMode = 4;
    std::vector<ProjectList_LabelsData> ProjectList;
    bool Ini = false;
    VY_FIELDS(IsAutoclose, IsAutoabbreviation, IsCloseLabel, SelectIndex, UIMode, ProjectList, Ini)
};

} // namespace Vyperon
