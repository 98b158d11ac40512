import QtQuick

RaidPrompt { text: term("Raid_Prompt_3") }
