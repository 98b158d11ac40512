import QtQuick

RaidBanner { title: term("Raid_Fort3_Title"); line: term("Raid_Fort3_Line"); rim: Theme.mint }
