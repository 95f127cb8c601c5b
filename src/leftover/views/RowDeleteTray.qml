import Tirvo.Look

// The tray of a row that can be deleted.
Tray {
    reach: 120

    TrayButton { objectName: "delbtn"; color: Theme.brand; icon: "delete" }
}
