import Tirvo.Look

// The tray of a row that can be ticked off or edited.
Tray {
    reach: 250

    TrayButton { objectName: "aob1"; color: Theme.good; icon: "check" }
    TrayButton { objectName: "aob2"; x: 130; color: Theme.warm; icon: "edit" }
}
