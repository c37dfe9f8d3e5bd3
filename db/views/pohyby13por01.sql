SET NAMES utf8mb4;

-- Printed relocation document: the rows of pohyby10por01 with what a reader of the paper
-- needs beside the codes: the names of the source, destination and trader farms (national
-- farm list), the animal's birth date and sex from the register, and the relocation and
-- death dates as dates.
CREATE OR REPLACE VIEW pohyby13por01 AS
SELECT d.*,
       zf.Nazov AS ZdrojNazov, cf.Nazov AS CielNazov, obf.Nazov AS ObchNazov,
       r.DatNar, c.Popis AS PopisPohl,
       p.DatUdal AS DatumPremiestnenia, NULLIF(p.DatUh, '1899-12-30') AS DatumUhynu
FROM pohyby10por01 d
LEFT JOIN pohyby p ON p.id_pohybu = d.id_pohybu
LEFT JOIN RegZv r ON r.ZVStat = d.STAT AND r.JCCEHZ = d.REG_CISLO_ZV
LEFT JOIN cpohl c ON c.Pohl = r.Pohlavie
LEFT JOIN farmy zf ON zf.CisFarmy = d.ZDROJ_REG_CISLO
LEFT JOIN farmy cf ON cf.CisFarmy = d.CIEL_REG_CISLO
LEFT JOIN farmy obf ON obf.CisFarmy = d.OBCH_REG_CISLO
ORDER BY d.RIADOK;
