; The Windows installer, made by scripts/windows with makensis:
;   makensis -DVERSION=1.2.3 -DGAME=folder -DICON=tinsel.ico -DSIDE=side.bmp
;            -DOUTFILE=setup.exe -DFILES=files.nsh -DUNFILES=unfiles.nsh installer.nsi
; For the one user who runs it, so no administrator is asked: the game in
; their programs folder, a Start-menu entry, a desktop shortcut if they want
; one, an entry in Apps & features, and an uninstaller that keeps their
; scores and settings in %APPDATA%\Tinsel unless they tick a box. /S installs
; and uninstalls silently with the defaults.
; 64-bit, as the game is: it runs where the game does.
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tinsel"
!define PUBLISHER "The Tinsel developers"

Name "Tinsel"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tinsel"
InstallDirRegKey HKCU "Software\Tinsel" "InstallDir"
BrandingText "Tinsel ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tinsel"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "Tinsel ${VERSION} setup"
VIAddVersionKey "LegalCopyright" "The Tinsel developers, MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The welcome and finish pages' picture, 164 x 314.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "This will install Tinsel ${VERSION}, a Christmas falling-block puzzle game, for you alone: no administrator rights are needed.$\r$\n$\r$\nYour high scores and settings are kept apart from the game, in your own folder:$\r$\n%APPDATA%\Tinsel"
!define MUI_COMPONENTSPAGE_NODESC
; What was done stays on the screen until the player goes on.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_RUN "$INSTDIR\tinsel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Tinsel"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the README (keys, scores, uninstalling)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${GAME}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Tinsel will be removed from the folder below. Your high scores and settings in %APPDATA%\Tinsel stay unless you tick the box on the next page."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Section "Tinsel" SecGame
  SectionIn RO
  ; The game's own files, by name (FILES), so that the uninstaller removes
  ; those and nothing else of a folder the player chose.
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Tinsel.lnk" "$INSTDIR\tinsel.exe" "" "$INSTDIR\tinsel.exe" 0 \
    SW_SHOWNORMAL "" "A Christmas falling-block puzzle game"
  WriteRegStr HKCU "Software\Tinsel" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tinsel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tinsel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "A shortcut on the desktop" SecDesktop
  CreateShortCut "$DESKTOP\Tinsel.lnk" "$INSTDIR\tinsel.exe" "" "$INSTDIR\tinsel.exe" 0
SectionEnd

Section "un.Tinsel" SecUnGame
  SectionIn RO
  Delete "$SMPROGRAMS\Tinsel.lnk"
  Delete "$DESKTOP\Tinsel.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Tinsel"
SectionEnd

Section /o "un.Also remove my high scores and settings" SecUnPlayersFiles
  RMDir /r "$APPDATA\Tinsel"
SectionEnd
