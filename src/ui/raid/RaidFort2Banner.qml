import QtQuick

RaidBanner { title: term("Raid_Fort2_Title"); line: term("Raid_Fort2_Line"); rim: Theme.mint }
