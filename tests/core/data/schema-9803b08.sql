SET NAMES utf8mb4;

-- Tables of one species' register database (sheep and goats share the schema).
-- Run against an empty database; the views come from a separate file.
-- All tables are utf8mb4 so that Slovak names and notes keep their diacritics.

-- ---------------------------------------------------------------------------
-- Register
-- ---------------------------------------------------------------------------

-- One row per animal that is or was on one of the own farms.
CREATE TABLE RegZv (
  Farma_ID        int(10) unsigned DEFAULT '0',     -- own farm the animal is on, 0/NULL = none
  Vlastnik_ID     int(10) unsigned DEFAULT '0',     -- owner, 0 = none
  ZVStat          varchar(2)  NOT NULL,             -- ear tag: country
  JCCEHZ          varchar(12) NOT NULL,             -- ear tag: number
  LUC             varchar(5)  DEFAULT NULL,
  PUC             varchar(5)  DEFAULT NULL,
  OtStat          varchar(2)  DEFAULT NULL,         -- father
  OtJCCEHZ        varchar(12) DEFAULT NULL,
  MaStat          varchar(2)  DEFAULT NULL,         -- mother
  MaJCCEHZ        varchar(12) DEFAULT NULL,
  DatNar          date        DEFAULT NULL,
  DatUh           date        DEFAULT NULL,
  Pohlavie        varchar(1)  DEFAULT NULL,         -- 1 female, 2 male
  PL1             varchar(2)  DEFAULT NULL,
  PL2             varchar(2)  DEFAULT NULL,
  PL3             varchar(2)  DEFAULT NULL,
  PL4             varchar(2)  DEFAULT NULL,
  KodPKrvi        char(2)     DEFAULT NULL,         -- blood-share code (podkrvi)
  DruhProd        char(1)     DEFAULT NULL,         -- production type, blank = none
  ET              tinyint(1)  DEFAULT 0,            -- born after embryo transfer
  Import          tinyint(1)  DEFAULT 0,            -- imported animal
  PovZVStat       varchar(2)  DEFAULT '',           -- former ear tag
  PovJCCEHZ       varchar(12) DEFAULT '',
  DonorStat       varchar(2)  DEFAULT '',           -- donor mother
  DonorJCCEHZ     varchar(12) DEFAULT '',
  VlastnaPoznamka varchar(18) DEFAULT '',
  DatOznacenia    date        DEFAULT NULL,         -- date of ear-tagging
  UNIQUE KEY ux_regzv_zviera (ZVStat, JCCEHZ),
  KEY ix_regzv_farma (Farma_ID),
  KEY ix_regzv_matka (MaStat, MaJCCEHZ)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per movement or event of an animal on an own farm.
-- pohybypom below must keep exactly these columns in this order.
CREATE TABLE pohyby (
  id_pohybu    int         NOT NULL AUTO_INCREMENT,
  Farma_ID     int         DEFAULT NULL,
  Vlastnik_ID  int         DEFAULT 0,
  Udal_ID      int         DEFAULT NULL,            -- event (kodudal)
  ZVStat       varchar(2)  DEFAULT NULL,
  JCCEHZ       varchar(12) DEFAULT NULL,
  DatUdal      date        DEFAULT NULL,
  POCisFarmy   varchar(6)  DEFAULT NULL,            -- farm of origin / destination
  OVlastnik    varchar(10) DEFAULT NULL,            -- buyer's IČO
  PoStat       char(2)     DEFAULT NULL,            -- country of origin / destination
  Poznamka     varchar(22) DEFAULT NULL,
  LUC          varchar(5)  DEFAULT NULL,
  PUC          varchar(5)  DEFAULT NULL,
  OtStat       varchar(2)  DEFAULT NULL,
  OtJCCEHZ     varchar(12) DEFAULT NULL,
  MaStat       varchar(2)  DEFAULT NULL,
  MaJCCEHZ     varchar(12) DEFAULT NULL,
  DatNar       date        DEFAULT NULL,
  DatUh        date        DEFAULT NULL,
  Pohlavie     varchar(1)  DEFAULT NULL,
  PL1          varchar(2)  DEFAULT NULL,
  PL2          varchar(2)  DEFAULT NULL,
  PL3          varchar(2)  DEFAULT NULL,
  PL4          varchar(2)  DEFAULT NULL,
  KodPKrvi     char(2)     DEFAULT NULL,
  Hlas         smallint    DEFAULT 0,               -- 1 = not for the report of changes
  PovStat      char(2)     DEFAULT NULL,
  PovCEHZ      varchar(12) DEFAULT NULL,
  DatumEvid    datetime    DEFAULT NULL,
  Rusenie      char(1)     DEFAULT NULL,
  Uzivatel_ID  int         DEFAULT NULL,
  DonorStat    varchar(2)  DEFAULT NULL,
  DonorJCCEHZ  varchar(12) DEFAULT NULL,
  DruhProd     char(1)     DEFAULT NULL,
  DatOznacenia date        DEFAULT NULL,
  PRIMARY KEY (id_pohybu),
  KEY ix_pohyby_farma_datum (Farma_ID, DatUdal),
  KEY ix_pohyby_zviera_datum (ZVStat, JCCEHZ, DatUdal),
  KEY ix_pohyby_udalost (Udal_ID),
  KEY ix_pohyby_matka (MaStat, MaJCCEHZ)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Installation data
-- ---------------------------------------------------------------------------

-- Own farms of the installation.
CREATE TABLE FarlLic (
  Farma_ID    int(10) unsigned NOT NULL AUTO_INCREMENT,
  CisFarmy    varchar(6)   NOT NULL,
  Nazov       varchar(100) DEFAULT NULL,
  Ulica       varchar(50)  DEFAULT NULL,
  PCislo      varchar(10)  DEFAULT NULL,
  PSC         varchar(10)  DEFAULT NULL,
  Obec        varchar(50)  DEFAULT NULL,
  DFirma      varchar(100) DEFAULT NULL,            -- holder: company
  DrICO       varchar(12)  DEFAULT NULL,
  DTitulPred  varchar(20)  DEFAULT NULL,            -- holder: natural person
  DMeno       varchar(30)  DEFAULT NULL,
  DPriezvisko varchar(50)  DEFAULT NULL,
  DTiltulZa   varchar(20)  DEFAULT NULL,
  DDatNar     date         DEFAULT NULL,
  DUlica      varchar(50)  DEFAULT NULL,            -- holder's address
  DPCislo     varchar(10)  DEFAULT NULL,
  DPSC        varchar(10)  DEFAULT NULL,
  DObec       varchar(50)  DEFAULT NULL,
  DTelefon    varchar(30)  DEFAULT NULL,
  DFax        varchar(30)  DEFAULT NULL,
  DEmail      varchar(80)  DEFAULT NULL,
  HlasOd      datetime     DEFAULT NULL,            -- period of the last report of changes
  HlasDo      datetime     DEFAULT NULL,
  PRIMARY KEY (Farma_ID),
  UNIQUE KEY ux_farllic_cisfarmy (CisFarmy)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Parameters: the current farm and the parameters of the report being prepared.
-- Normally one row; it is always updated as a whole (no WHERE), hence no key.
CREATE TABLE irpar (
  IRPar_ID  int         DEFAULT NULL,               -- Farma_ID of the current farm
  CisFarmy  varchar(6)  DEFAULT NULL,
  TypHlas   varchar(1)  DEFAULT NULL,
  PomHlasOd datetime    DEFAULT NULL,
  PomHlasDo datetime    DEFAULT NULL,
  KodUdal   varchar(2)  DEFAULT NULL,
  HlasDo    datetime    DEFAULT NULL                -- takeover of the data from CEHZ
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Owners of animals.
CREATE TABLE vlastnik (
  Vlastnik_ID int unsigned NOT NULL AUTO_INCREMENT,
  ICO_RC      varchar(10)  DEFAULT NULL,            -- IČO or birth number
  PNazov      varchar(100) DEFAULT NULL,
  TitulPred   varchar(20)  DEFAULT NULL,
  Meno        varchar(30)  DEFAULT NULL,
  Priezvisko  varchar(50)  DEFAULT NULL,
  TitulZa     varchar(20)  DEFAULT NULL,
  ICD         varchar(14)  DEFAULT NULL,            -- DIČ
  Obec        varchar(50)  DEFAULT NULL,
  Ulica       varchar(50)  DEFAULT NULL,
  PCislo      varchar(10)  DEFAULT NULL,
  DPosta      varchar(50)  DEFAULT NULL,
  PSC         varchar(10)  DEFAULT NULL,
  Telefon     varchar(30)  DEFAULT NULL,
  Fax         varchar(30)  DEFAULT NULL,
  EMail       varchar(80)  DEFAULT NULL,
  PRIMARY KEY (Vlastnik_ID),
  KEY ix_vlastnik_ico (ICO_RC)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Reference tables (filled by ciselniky.sql and farmy.sql)
-- ---------------------------------------------------------------------------

-- Event codes: Typ P = arrival, O = departure; PreEdit = edit category.
CREATE TABLE kodudal (
  Udal_ID     int         NOT NULL AUTO_INCREMENT,
  Kod         varchar(2)  NOT NULL,
  Popis       varchar(75) DEFAULT NULL,
  Typ         varchar(1)  NOT NULL,
  Poznamka    varchar(22) DEFAULT NULL,
  PreEdit     char(1)     DEFAULT NULL,
  Pohl        varchar(1)  DEFAULT NULL,
  platny      smallint    DEFAULT 1,
  PreHlasenie char(1)     DEFAULT NULL,
  PRIMARY KEY (Udal_ID),
  UNIQUE KEY ux_kodudal_kod_typ (Kod, Typ)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Countries; EU = A (member state) / N.
CREATE TABLE tabstat (
  KodSt varchar(2)  NOT NULL,
  NazSt varchar(50) DEFAULT NULL,
  EU    varchar(1)  DEFAULT NULL,
  PRIMARY KEY (KodSt)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Breeds.
CREATE TABLE plemena (
  kodpl12 varchar(2)  NOT NULL,
  nazov   varchar(50) DEFAULT NULL,
  PRIMARY KEY (kodpl12)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Blood-share compositions: shares in percent of breeds 1 to 4.
CREATE TABLE podkrvi (
  CisKod varchar(2) NOT NULL,
  Pl1    float      DEFAULT NULL,
  Pl2    float      DEFAULT NULL,
  Pl3    float      DEFAULT NULL,
  Pl4    float      DEFAULT NULL,
  PRIMARY KEY (CisKod)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Sexes.
CREATE TABLE cpohl (
  Pohl  varchar(1) NOT NULL,
  Popis varchar(7) DEFAULT NULL,
  PRIMARY KEY (Pohl)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Production types; "kod - popis" fits in 14 characters.
CREATE TABLE DruhProd (
  kod   char(1)     NOT NULL,
  popis varchar(10) DEFAULT NULL,
  PRIMARY KEY (kod)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Carriers (kept by the user in the code-list window).
CREATE TABLE prepravca (
  RegCislo       varchar(50)  DEFAULT NULL,
  Nazov          varchar(100) DEFAULT NULL,
  RegZnacVozidla varchar(20)  DEFAULT NULL,
  KEY ix_prepravca_nazov (Nazov)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- National list of farms.
CREATE TABLE farmy (
  CisFarmy varchar(6)   NOT NULL,
  Nazov    varchar(100) DEFAULT NULL,
  NazovP   varchar(100) DEFAULT NULL,
  obec     varchar(50)  DEFAULT NULL,
  ulica    varchar(50)  DEFAULT NULL,
  pcislo   varchar(10)  DEFAULT NULL,
  PSC      varchar(10)  DEFAULT NULL,
  PRIMARY KEY (CisFarmy),
  KEY ix_farmy_nazov (Nazov),
  KEY ix_farmy_nazovp (NazovP),
  KEY ix_farmy_obec (obec)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Working tables, emptied and filled by the program
-- ---------------------------------------------------------------------------

-- Copy of selected pohyby rows ("INSERT ... SELECT p.*"): the same columns
-- in the same order as pohyby, without the auto-increment key.
CREATE TABLE pohybypom (
  id_pohybu    int         NOT NULL DEFAULT 0,
  Farma_ID     int         DEFAULT NULL,
  Vlastnik_ID  int         DEFAULT 0,
  Udal_ID      int         DEFAULT NULL,
  ZVStat       varchar(2)  DEFAULT NULL,
  JCCEHZ       varchar(12) DEFAULT NULL,
  DatUdal      date        DEFAULT NULL,
  POCisFarmy   varchar(6)  DEFAULT NULL,
  OVlastnik    varchar(10) DEFAULT NULL,
  PoStat       char(2)     DEFAULT NULL,
  Poznamka     varchar(22) DEFAULT NULL,
  LUC          varchar(5)  DEFAULT NULL,
  PUC          varchar(5)  DEFAULT NULL,
  OtStat       varchar(2)  DEFAULT NULL,
  OtJCCEHZ     varchar(12) DEFAULT NULL,
  MaStat       varchar(2)  DEFAULT NULL,
  MaJCCEHZ     varchar(12) DEFAULT NULL,
  DatNar       date        DEFAULT NULL,
  DatUh        date        DEFAULT NULL,
  Pohlavie     varchar(1)  DEFAULT NULL,
  PL1          varchar(2)  DEFAULT NULL,
  PL2          varchar(2)  DEFAULT NULL,
  PL3          varchar(2)  DEFAULT NULL,
  PL4          varchar(2)  DEFAULT NULL,
  KodPKrvi     char(2)     DEFAULT NULL,
  Hlas         smallint    DEFAULT 0,
  PovStat      char(2)     DEFAULT NULL,
  PovCEHZ      varchar(12) DEFAULT NULL,
  DatumEvid    datetime    DEFAULT NULL,
  Rusenie      char(1)     DEFAULT NULL,
  Uzivatel_ID  int         DEFAULT NULL,
  DonorStat    varchar(2)  DEFAULT NULL,
  DonorJCCEHZ  varchar(12) DEFAULT NULL,
  DruhProd     char(1)     DEFAULT NULL,
  DatOznacenia date        DEFAULT NULL,
  KEY ix_pohybypom_id (id_pohybu),
  KEY ix_pohybypom_zviera (ZVStat, JCCEHZ)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Report of changes, first stage: candidate movements with the earlier
-- state of the animal (R2_*). Dates are kept as the text the views lay out.
CREATE TABLE pohyby03por01 (
  id_pohybu          int         DEFAULT NULL,
  Farma_id           int         DEFAULT NULL,
  vlastnik_id        int         DEFAULT NULL,
  REG_CISLO          varchar(6)  DEFAULT NULL,
  STAT               varchar(2)  DEFAULT NULL,
  REG_CISLO_ZV       varchar(12) DEFAULT NULL,
  UDALOST            varchar(2)  DEFAULT NULL,
  TypUdalosti        varchar(5)  DEFAULT NULL,
  PreHlasenie        char(1)     DEFAULT NULL,
  EU                 varchar(1)  DEFAULT NULL,
  DATUM_UD           varchar(30) DEFAULT NULL,
  STAT_MATKA         varchar(2)  DEFAULT NULL,
  REG_CISLO_MATKA    varchar(12) DEFAULT NULL,
  STAT_OTEC          varchar(2)  DEFAULT NULL,
  REG_CISLO_OTEC     varchar(12) DEFAULT NULL,
  PLEMENO_1          varchar(2)  DEFAULT NULL,
  PLEMENO_2          varchar(2)  DEFAULT NULL,
  PLEMENO_3          varchar(2)  DEFAULT NULL,
  PLEMENO_4          varchar(2)  DEFAULT NULL,
  KRV                varchar(2)  DEFAULT NULL,
  DRUHPROD           varchar(1)  DEFAULT NULL,
  R2_STAT            varchar(2)  DEFAULT NULL,
  R2_REG_CISLO_ZV    varchar(12) DEFAULT NULL,
  R2_DATUM_UD        varchar(30) DEFAULT NULL,
  R2_STAT_MATKA      varchar(2)  DEFAULT NULL,
  R2_REG_CISLO_MATKA varchar(12) DEFAULT NULL,
  R2_STAT_OTEC       varchar(2)  DEFAULT NULL,
  R2_REG_CISLO_OTEC  varchar(12) DEFAULT NULL,
  R2_PLEMENO_1       varchar(2)  DEFAULT NULL,
  R2_PLEMENO_2       varchar(2)  DEFAULT NULL,
  R2_PLEMENO_3       varchar(2)  DEFAULT NULL,
  R2_PLEMENO_4       varchar(2)  DEFAULT NULL,
  R2_KRV             varchar(2)  DEFAULT NULL,
  R2_DRUHPROD        varchar(1)  DEFAULT NULL,
  KEY ix_pohyby03por01_id (id_pohybu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Report of changes, second stage: rows in report order.
CREATE TABLE pohyby06por01 (
  id_pohybu       int         DEFAULT NULL,
  Farma_id        int         DEFAULT NULL,
  vlastnik_id     int         DEFAULT NULL,
  REG_CISLO       varchar(6)  DEFAULT NULL,
  STAT            varchar(2)  DEFAULT NULL,
  REG_CISLO_ZV    varchar(12) DEFAULT NULL,
  UDALOST         varchar(2)  DEFAULT NULL,
  TypUdalosti     varchar(5)  DEFAULT NULL,
  PreHlasenie     char(1)     DEFAULT NULL,
  EU              varchar(1)  DEFAULT NULL,
  DATUM_UD        varchar(30) DEFAULT NULL,
  STAT_MATKA      varchar(2)  DEFAULT NULL,
  REG_CISLO_MATKA varchar(12) DEFAULT NULL,
  STAT_OTEC       varchar(2)  DEFAULT NULL,
  REG_CISLO_OTEC  varchar(12) DEFAULT NULL,
  PLEMENO_1       varchar(2)  DEFAULT NULL,
  PLEMENO_2       varchar(2)  DEFAULT NULL,
  PLEMENO_3       varchar(2)  DEFAULT NULL,
  PLEMENO_4       varchar(2)  DEFAULT NULL,
  KRV             varchar(2)  DEFAULT NULL,
  DruhProd        varchar(1)  DEFAULT NULL,
  Poradie         int         DEFAULT NULL,
  KEY ix_pohyby06por01_poradie (Poradie)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Rows of the relocation document with its header values.
CREATE TABLE pohyby09por01 (
  id_pohybu       int          DEFAULT NULL,
  Farma_id        int          DEFAULT NULL,
  vlastnik_id     int          DEFAULT NULL,
  ZDROJ_REG_CISLO varchar(6)   DEFAULT NULL,
  CIEL_REG_CISLO  varchar(6)   DEFAULT NULL,
  CielVlastnik    varchar(10)  DEFAULT NULL,
  OBCH_REG_CISLO  varchar(6)   DEFAULT NULL,
  RUSENIE         char(1)      DEFAULT NULL,
  PrepRegCis      varchar(50)  DEFAULT NULL,
  PrepMeno        varchar(100) DEFAULT NULL,
  PrepEvCisVoz    varchar(20)  DEFAULT NULL,
  STAT            varchar(2)   DEFAULT NULL,
  REG_CISLO_ZV    varchar(12)  DEFAULT NULL,
  UDALOST         varchar(2)   DEFAULT NULL,
  TypUdalosti     varchar(5)   DEFAULT NULL,
  PreHlasenie     char(1)      DEFAULT NULL,
  EU              varchar(1)   DEFAULT NULL,
  DATUM_UD        varchar(30)  DEFAULT NULL,
  DATUH           varchar(30)  DEFAULT NULL,
  KEY ix_pohyby09por01_id (id_pohybu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Individual register of a farm, numbered by riadok.
CREATE TABLE pohyby18por01 (
  riadok       int         NOT NULL AUTO_INCREMENT,
  CisFarmy     varchar(6)  DEFAULT NULL,
  ZVStat       varchar(2)  DEFAULT NULL,
  JCCEHZ       varchar(12) DEFAULT NULL,
  DatNar       date        DEFAULT NULL,
  PopisPohl    varchar(7)  DEFAULT NULL,
  PL1          varchar(2)  DEFAULT NULL,
  PL2          varchar(2)  DEFAULT NULL,
  PL3          varchar(2)  DEFAULT NULL,
  PL4          varchar(2)  DEFAULT NULL,
  KodPKrvi     char(2)     DEFAULT NULL,
  DruhProd     char(1)     DEFAULT NULL,
  DatUdal      date        DEFAULT NULL,
  POCisFarmy   varchar(6)  DEFAULT NULL,
  POStat       char(2)     DEFAULT NULL,
  ODatUdal     date        DEFAULT NULL,
  OFarma       varchar(6)  DEFAULT NULL,
  OStat        char(2)     DEFAULT NULL,
  OPoznamka    varchar(22) DEFAULT NULL,
  Mastat       varchar(2)  DEFAULT NULL,
  MaJCCEHZ     varchar(12) DEFAULT NULL,
  OtStat       varchar(2)  DEFAULT NULL,
  OtJCCEHZ     varchar(12) DEFAULT NULL,
  Poznamka     varchar(22) DEFAULT NULL,
  DatumEvid    datetime    DEFAULT NULL,
  Kod          varchar(2)  DEFAULT NULL,
  DatOznacenia date        DEFAULT NULL,
  PRIMARY KEY (riadok)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Archive of issued relocation documents (appended, never emptied).
CREATE TABLE presun (
  id_pohybu       int         DEFAULT NULL,
  Farma_id        int         DEFAULT NULL,
  vlastnik_id     int         DEFAULT NULL,
  DATUM           varchar(20) DEFAULT NULL,
  KOD             varchar(30) DEFAULT NULL,
  ZDROJ_REG_CISLO varchar(6)  DEFAULT NULL,
  CIEL_REG_CISLO  varchar(6)  DEFAULT NULL,
  CielVlastnik    varchar(10) DEFAULT NULL,
  OBCH_REG_CISLO  varchar(6)  DEFAULT NULL,
  RUSENIE         char(1)     DEFAULT NULL,
  RIADOK          int         DEFAULT NULL,
  LIST            int         DEFAULT NULL,
  CISLO_RIADKU    int         DEFAULT NULL,
  STAT            varchar(2)  DEFAULT NULL,
  REG_CISLO_ZV    varchar(12) DEFAULT NULL,
  DATUM_UD        varchar(30) DEFAULT NULL,
  UDALOST         varchar(2)  DEFAULT NULL,
  KEY ix_presun_id (id_pohybu),
  KEY ix_presun_farma (Farma_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Archive of issued reports of changes (appended, never emptied).
CREATE TABLE hlaszmien (
  id_pohybu       int         DEFAULT NULL,
  Farma_id        int         DEFAULT NULL,
  vlastnik_id     int         DEFAULT NULL,
  DATUM           varchar(20) DEFAULT NULL,
  KOD             varchar(30) DEFAULT NULL,
  REG_CISLO       varchar(6)  DEFAULT NULL,
  RIADOK          int         DEFAULT NULL,
  LIST            int         DEFAULT NULL,
  CISLO_RIADKU    int         DEFAULT NULL,
  STAT            varchar(2)  DEFAULT NULL,
  REG_CISLO_ZV    varchar(12) DEFAULT NULL,
  DATUM_UD        varchar(30) DEFAULT NULL,
  UDALOST         varchar(2)  DEFAULT NULL,
  STAT_MATKA      varchar(2)  DEFAULT NULL,
  REG_CISLO_MATKA varchar(12) DEFAULT NULL,
  STAT_OTEC       varchar(2)  DEFAULT NULL,
  REG_CISLO_OTEC  varchar(12) DEFAULT NULL,
  PLEMENO_1       varchar(2)  DEFAULT NULL,
  PLEMENO_2       varchar(2)  DEFAULT NULL,
  PLEMENO_3       varchar(2)  DEFAULT NULL,
  PLEMENO_4       varchar(2)  DEFAULT NULL,
  KRV             varchar(2)  DEFAULT NULL,
  DRUHPROD        varchar(1)  DEFAULT NULL,
  KEY ix_hlaszmien_id (id_pohybu),
  KEY ix_hlaszmien_farma (Farma_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Owners listed in the report of changes.
CREATE TABLE zozmaj (
  Vlastnik_ID   int          DEFAULT NULL,
  ICO_RC        varchar(10)  DEFAULT NULL,
  menovlastnika varchar(200) DEFAULT NULL,
  KEY ix_zozmaj_vlastnik (Vlastnik_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
