import QtQuick

RaidBanner { title: term("Raid_Door_Title"); line: term("Raid_Door_Line"); rim: Theme.coral }
