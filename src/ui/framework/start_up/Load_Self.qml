import QtQuick

WindowRoot {
    WaitingScene { picture: "UA05300"; info: context.IsShowInfo ? context.Info || term("Load_Self_001") : "" }
}
